// Every id, sprite, sound and text key in the packaged tables leads somewhere.

#include "board/rules/plain_board.hpp"
#include "board/rules/production.hpp"
#include "engine/draw/atlases.hpp"
#include "engine/files/resources.hpp"
#include "support/world_test.hpp"
#include "ui/text/localization.hpp"

namespace lumaloo {
namespace {

using References = WorldTest;
using Tables = TableManager;

// The tables write this word where a row has no sprite or sound. It is the one name that the
// checks below let pass.
constexpr std::string_view kNoName = "None";

// Each id must be a key of the given table, or kNoId for a reference that is left open. The row
// type supplies the table's name for the failure message.
template <class Row>
void ExpectIds(const Rows<Row>& table, std::initializer_list<int> ids) {
    for (const int id : ids)
        EXPECT_TRUE(id == kNoId || table.contains(id)) << Row::TAB_FILE_DATA << " " << id;
}

// An empty name is not excused, as it is not the same as kNoName.
void ExpectSprite(const std::string& name) {
    EXPECT_TRUE(name == kNoName || Atlases::Instance().Find(name)) << "sprite " << name;
}

// Has no exception for kNoName, so callers with an optional file must test for it first.
void ExpectFile(const std::string& path) {
    EXPECT_TRUE(Resources::Instance().Locate(path)) << path;
}

/// Pieces and layers name their sounds and particles alike.
template <class Row>
void ExpectEffects(const Row& row) {
    // The braces copy both names into a list that lives as long as the loop, so the reference
    // stays valid.
    for (const std::string& sound : {row.EliminateSound(), row.ProduceSound()}) {
        if (sound != kNoName) ExpectFile("Sounds/" + sound + ".wav");
    }
    // Particles are named by id and not by file, so here an open reference is kNoId. Their files
    // are checked once, from the particle table itself.
    ExpectIds(Tables::GetParticleAnimation(), {row.GetParticlebyIndex(0), row.GetParticlebyIndex(1),
                                               row.GetParticlebyIndex(2), row.ProduceParticle()});
}

// Works for any row type with kEquipidCount and GetEquipidbyIndex, which lets shop offers and
// gifts share it.
template <class Offer>
void ExpectBoosters(const Offer& offer) {
    for (int i = 0; i < Offer::kEquipidCount; ++i)
        ExpectIds(Tables::GetEquip(), {offer.GetEquipidbyIndex(i)});
}

// Pieces and squares refer to rows of their own table as well as to missions, boosters and drops.
// Checking that the ids exist does not show that a chain of squares ends.
TEST_F(References, OfTheBoard) {
    for (const auto& [id, piece] : Tables::GetElement()) {
        ExpectSprite(piece.NormalSprite());
        ExpectEffects(piece);
        ExpectIds(Tables::GetElement(), {piece.CrossEle(), piece.ThreeEle(), piece.FourElerow(),
                                         piece.FourElecol(), piece.FiveEle()});
        ExpectIds(Tables::GetMission(),
                  {piece.ProduceMissionid(), piece.CollectiveMissionid(), piece.DropMissionid()});
        ExpectIds(Tables::GetDrop(), {piece.ProduceDropbagid()});
    }
    for (const auto& [id, square] : Tables::GetSquare()) {
        ExpectSprite(square.SpriteName());
        ExpectEffects(square);
        ExpectIds(Tables::GetSquare(), {square.SquareAtDown()});
        ExpectIds(Tables::GetMission(), {square.MissionID()});
        ExpectIds(Tables::GetEquip(), {square.EquipID()});
    }
    for (const auto& [id, bag] : Tables::GetDrop()) {
        // Unused places in a bag pass if they hold kNoId; any other value must be a booster.
        for (int i = 0; i < Tab_Drop::kValCount; ++i) ExpectIds(Tables::GetEquip(), {bag.GetValbyIndex(i)});
    }
    for (const auto& [id, goal] : Tables::GetMission()) ExpectSprite(goal.SpriteName());
    for (const auto& [id, effect] : Tables::GetParticleAnimation()) {
        // A particle row without a file has no purpose, so even kNoName would be looked up as a
        // file and fail.
        ExpectFile("EffectParticle/" + effect.EffectParticle() + ".xml");
    }
}

TEST_F(References, OfLevelsAndStories) {
    for (const auto& [id, level] : Tables::GetCopydetail()) {
        ExpectFile("Maps/" + level.MapName() + ".txt");
        ExpectIds(Tables::GetCopystory(), {level.FontText(), level.BackText()});
        ExpectIds(Tables::GetTourContent(), {level.TFID()});
        // Goes through the same reader as the game's production rules, so a list is checked in its
        // parsed form.
        for (const CopyElement& slot : ReadProductionList(level)) ExpectIds(Tables::GetElement(), {slot.id});
        for (int i = 0; i < Tab_Copydetail::kRequestMissionIDCount; ++i) {
            // A level may have fewer goals than places, with kNoId in the rest.
            ExpectIds(Tables::GetMission(), {level.GetRequestMissionIDbyIndex(i)});
        }
    }
    for (const auto& [id, line] : Tables::GetCopystory()) {
        ExpectSprite(line.LeftHeroIcon());
        ExpectSprite(line.RightHeroIcon());
        // A line of story must have a text, unlike its two icons, which may be kNoName.
        EXPECT_TRUE(Localization::Instance().Has(line.StoryContent())) << line.StoryContent();
        // Stories are linked lists of rows, and kNoId marks the last line.
        ExpectIds(Tables::GetCopystory(), {line.NextStoryID()});
    }
}

TEST_F(References, OfShopsAndPrizes) {
    for (const auto& [id, booster] : Tables::GetEquip()) {
        ExpectSprite(booster.SpriteName());
        ExpectIds(Tables::GetEquipshop(), {booster.Equipshopid()});
    }
    for (const auto& [id, offer] : Tables::GetEquipshop()) {
        ExpectSprite(offer.SpriteName());
        ExpectBoosters(offer);
    }
    for (const auto& [id, gift] : Tables::GetChargeGift()) ExpectBoosters(gift);
    for (const auto& [id, offer] : Tables::GetPowershop()) ExpectSprite(offer.SpriteName());
    for (const auto& [id, pack] : Tables::GetRubyshop()) {
        ExpectSprite(pack.SpriteName());
        // The pack's own id is the key in the second table, so a new pack needs a row with the
        // same id in both.
        ExpectIds(Tables::GetPlatformrubyconfig(), {id});
    }

    // A generic lambda, because the two prize tables have different row types that share the names
    // Classid and Objid.
    const auto expectPrizes = [](const auto& table) {
        constexpr int kBoosterClass = 2;
        for (const auto& [id, prize] : table) {
            ExpectIds(Tables::GetDictclass(), {prize.Classid()});
            // What Objid refers to depends on the class. It is looked up among the boosters for
            // class 2 alone, and for other classes it goes unchecked.
            if (prize.Classid() == kBoosterClass) ExpectIds(Tables::GetEquip(), {prize.Objid()});
        }
    };
    expectPrizes(Tables::GetSign());
    expectPrizes(Tables::GetZhuanpan());
}

}  // namespace
}  // namespace lumaloo
