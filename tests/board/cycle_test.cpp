// How a level begins, is decided and ends.

#include "board/ports/board_guide.hpp"
#include "board/ports/booster_bar.hpp"
#include "board/ports/welfare_offer.hpp"
#include "board/rules/production.hpp"
#include "board_test.hpp"
#include "engine/animation/animation.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

using Row = Tab_Copydetail;

class Cycle : public BoardTest {
public:
    // The last line of a text is row 0. Moving the R at {1, 2} down to {0, 2} completes R R R
    // there, which collects three pieces of kind 0.
    static constexpr const char* kOneMove = "? ? R \n R R B";

    void MakeTheMove() { Swap({1, 2}, {0, 2}); }
    static std::string OpenPage() { return PageManager::Instance().CurrentPage()->Object().name; }
    /// Nine lines in which only the given ones hold cells.
    static std::string Cramped(std::vector<std::string> lines) {
        // The empty lines go in front, so the given ones become the lowest rows: two lines of "?
        // ?" give a block of two by two in the corner at {0, 0}.
        lines.insert(lines.begin(), kBoardSide - lines.size(), "");
        std::string text;
        for (const std::string& line : lines) text += line + " _ _ _ _ _ _ _ _ _\n";
        return text;
    }
};

TEST_F(Cycle, ANewBoardKeepsTheColourRuleAndItsCaps) {
    Start("?", {{Row::ID_CANPRODUCEID6, "63"},
                {Row::ID_CANEXISTNUM6, "2"},
                {Row::ID_BOM_EXISTMAX, "3"},
                {Row::ID_BOM_PRODUCEMAX, "99"}});
    // Start has put the pieces of the text on the board. Starting the level once more gives a
    // board that the production rules have filled.
    StartLevel(1);
    for (int round = 0; round < 3; ++round) {
        const PlainBoard board = Map::Instance().Snapshot();
        EXPECT_EQ(GetItemCountByType(board, 63), 2);
        EXPECT_EQ(Map::Instance().GetBomCount(), 3);
        // The colour rule is checked on the fresh board of round 0. The later rounds look at
        // reshuffled boards, where the two caps still have to hold.
        for (const Cell cell : kAllCells)
            EXPECT_TRUE(round > 0 || CanGenItemByType(board, cell, Piece(cell)));
        Boost(EventDefine::ResetItem);
    }
}

TEST_F(Cycle, AReshuffleLeavesNoRunBesideTheSpecialsThatItKeeps) {
    Start("? R- R| ? B- B| \n ?");
    // The outcome of a reshuffle is random, so one lucky round would prove little.
    for (int round = 0; round < 8; ++round) {
        Boost(EventDefine::ResetItem);
        EXPECT_TRUE(Map::Instance().GetCheckedCombines().items.empty());
    }
}

TEST_F(Cycle, ADeadBoardIsReshuffledAndOneThatCanHoldNoMoveEndsTheLevel) {
    Start("R B");
    // The exchange makes no match and leaves the board without a move. Settling then has to
    // reshuffle it, which shows in a hint that is no longer empty.
    Boost(EventDefine::Exchange, Cell{0, 0}, Cell{0, 1});
    EXPECT_FALSE(Player().hintItems.empty());

    Restart();
    // Two rows of two cells have no room for a run of three, so no reshuffle can help.
    Start(Cramped({"? ?", "? ?"}));
    EXPECT_EQ(OpenPage(), "DefeatedController");
}

TEST_F(Cycle, TheHintShowsAfterTenSecondsWithoutAMove) {
    Start(kOneMove);
    const auto hops = [] {
        return Square({1, 2}).item->Object().Child("Container").Get<Animation>().Playing("ItemHint");
    };
    Pass(9.9);
    EXPECT_FALSE(hops());
    Pass(0.2);
    EXPECT_TRUE(hops());
    // A board of "?" offers no move, so this swap matches nothing, yet it starts the ten seconds
    // anew.
    Swap({8, 0}, {8, 1});
    Pass(9.9);
    EXPECT_FALSE(hops());
}

TEST_F(Cycle, TheLastMoveWinsOrLoses) {
    for (const bool won : {false, true}) {
        Restart();
        Start(kOneMove, {{Row::ID_MOVELIMITED_NUM, "1"}, {Row::ID_REQUESTMISSIONNUM1, won ? "3" : "99"}});
        MakeTheMove();
        EXPECT_EQ(OpenPage(), won ? "VictoryController" : "DefeatedController");
        // Winning level 1 opens level 2 with 0 stars, while -1 marks a level that is still closed.
        EXPECT_EQ(LocalDataBase::GetCopyStar(2), won ? 0 : -1);
        // The page opens first, and the squares are gone one frame later.
        Step();
        EXPECT_TRUE(Map::Instance().Squares().empty());
    }
}

TEST_F(Cycle, TheBonusConvertsOnlyAsManyPiecesAsThereAre) {
    Start(Cramped({"? ? ? ?", "? ? ? ?", "? ? R ?", "R R B ?"}),
          {{Row::ID_MOVELIMITED_NUM, "100"}, {Row::ID_REQUESTMISSIONNUM1, "3"}});
    MakeTheMove();
    EXPECT_TRUE(CurrentOutcome().won);
    // The move leaves 99 of the 100, and each of the 4 x 4 pieces on this small board uses up one
    // more, which gives 83.
    EXPECT_EQ(Limit(), 99 - 16);
}

TEST_F(Cycle, AWinKeepsBetterStarsAndEveryTenthOffersItsGift) {
    // With no goal set, the level is won as soon as it is judged. Thresholds of 99999 are out of
    // reach and keep the result at one star.
    Start("?", {{Row::ID_REQUESTMISSIONID1, "-1"},
                {Row::ID_MOVELIMITED_NUM, "1"},
                {Row::ID_STAR2, "99999"},
                {Row::ID_STAR3, "99999"}});
    // Level 10 already has three stars, which the new result of one must not lower. Level 11 has
    // none and takes the one.
    LocalDataBase::SetCopyStar(10, 3);
    for (const auto& [level, page, stars] :
         {std::tuple{10, "SuperGiftPage", 3}, {11, "VictoryController", 1}}) {
        // OpenPage reads the current page, so the one left by the previous level has to go first.
        PageManager::Instance().CloseAllPage();
        StartLevel(level);
        Boost(EventDefine::Hammer, Cell{8, 0});
        EXPECT_EQ(OpenPage(), page);
        EXPECT_EQ(LocalDataBase::GetCopyStar(level), stars);
    }
}

TEST_F(Cycle, StarsNeedMoreThanTheirThresholdAndAWinNeedsTheScore) {
    Start("?", {{Row::ID_REQUESTMISSIONNUM1, "1"},
                {Row::ID_SCOREREQUEST, "600"},
                {Row::ID_STAR1, "1000"},
                {Row::ID_STAR2, "2000"},
                {Row::ID_STAR3, "3000"},
                {Row::ID_MAX_GOLDBASE, "100"}});
    MissionManager& missions = MissionManager::Instance();
    EXPECT_EQ(missions.GetResultStart(), 0);
    // Kind 1 is not asked for and is refused. Of the two pieces of kind 0 only the one still
    // needed is counted.
    EXPECT_FALSE(missions.AddFri(1, 1));
    missions.AddFri(0, 2);
    EXPECT_EQ(Collected(0), 1);
    // A score of 3000 does not exceed the third threshold and stays at two stars. Coins are whole
    // thirds of 100 for each star, so three stars give 99. A score of 500 earns a star but misses
    // the 600 that a win needs.
    for (const auto& [score, stars, coins] : {std::tuple{500, 1, 33}, {3000, 2, 66}, {3001, 3, 99}}) {
        missions.completedScore = score;
        EXPECT_EQ(missions.GetResultStart(), stars);
        EXPECT_EQ(missions.GetResultGoldNum(), coins);
        EXPECT_EQ(missions.IsWin(), score >= 600);
    }
}

TEST_F(Cycle, ATimedLevelRunsToItsEndAndWaitsForTheMoveUnderWay) {
    const Columns timed{
        {Row::ID_COPYTYPE, "1"}, {Row::ID_MOVELIMITED_NUM, "9"}, {Row::ID_REQUESTMISSIONNUM1, "3"}};
    Start(kOneMove, timed);
    MakeTheMove();
    // The goal of three is met here, but a timed level goes on taking input until its nine seconds
    // are over.
    EXPECT_TRUE(Player().WaitsForInput());
    Pass(9);
    Settle();
    EXPECT_TRUE(CurrentOutcome().won);

    // The clock runs out before the swap has landed.
    StartLevel(1);
    SetPieces(kOneMove);
    Pass(8.9);
    TapPieces({{1, 2}, {0, 2}});
    // 8.9 and 0.15 seconds together pass the nine, while the swap is still under way. The level
    // may not be decided until the match has been counted.
    Pass(0.15);
    EXPECT_EQ(Limit(), 0);
    EXPECT_TRUE(IsIn(PROCEDURE_ELIMINATING));
    Settle();
    EXPECT_TRUE(CurrentOutcome().won);
}

TEST_F(Cycle, ABoosterThatComesTooLateDoesNotUndoTheDecisionAndIsGivenBack) {
    struct Bar : BoosterBar, Tracked {
        void GiveBack(EquipEffectType effect, const EventArgs& /*args*/) override {
            givenBack.push_back(effect);
        }
        std::vector<EquipEffectType> givenBack;
    } bar;
    Provided<BoosterBar>::Lend(bar);
    Start(kOneMove, {{Row::ID_MOVELIMITED_NUM, "3"}});
    // This takes all three moves at once, so the level is lost before the boosters arrive.
    EventManager::Instance().Fire(EventDefine::desStep);
    Step();
    EXPECT_EQ(Limit(), 0);
    Boost(EventDefine::Hammer, Cell{0, 0});
    Boost(EventDefine::ResetItem);
    // The hammer aimed at {0, 0} took no piece, or there would be a score.
    EXPECT_EQ(MissionManager::Instance().completedScore, 0);
    EXPECT_EQ(OpenPage(), "DefeatedController");
    EXPECT_EQ(bar.givenBack, (std::vector{EquipEffectType::Hammer, EquipEffectType::ResetItem}));
}

TEST_F(Cycle, TheLastChanceIsOfferedOnceAtFiveMoves) {
    struct Offer : WelfareOffer, Tracked {
        void PlayWelfareAd(bool) override { ++played; }
        int played = 0;
    } offer;
    Provided<WelfareOffer>::Lend(offer);
    // One of six moves is spent by the match, which leaves the five at which the offer appears.
    Start("? ? R \n R R B ? ? ? ? ? W", {{Row::ID_MOVELIMITED_NUM, "6"}});
    BoxManager& boxes = BoxManager::Instance();
    EXPECT_EQ(boxes.OpenText(), "");
    MakeTheMove();
    EXPECT_EQ(boxes.OpenText(), "观看完整广告可增加5步和随机道具");
    boxes.buttonOk->Click();
    EXPECT_EQ(offer.played, 1);

    boxes.RemoveMessageboxDirectly();
    // The hammer costs no move, so the board settles at five moves a second time and must not
    // repeat the offer.
    Boost(EventDefine::Hammer, Cell{8, 0});
    EXPECT_EQ(boxes.OpenText(), "");
}

TEST_F(Cycle, TheLevelGuideLaysOutItsPiecesAndAcceptsOnlyItsMove) {
    struct Guide : BoardGuide, Tracked {
        void ShowMutipleGuide(SceneObject& area, const std::string&, const std::vector<SceneObject*>&,
                              SwipeDirection) override {
            shown = area.size;
        }
        Vec2 shown{0, 0};
    } guide;
    Provided<BoardGuide>::Lend(guide);
    LevelData::Instance().levelGuideEnabled = true;
    assetFolder.Write("Maps/lesson.txt", "2 3 0 4 2 3 1\n0 0 2 3 1 1 4\n");
    const std::string board = Cramped({"Y G R P Y G B", "R R Y G B B P"});
    Start(board, {{Row::ID_GUILDELEDATA, "lesson"}, {Row::ID_GUILDOPERATIONCOUNT, "2"}});
    EXPECT_EQ(guide.shown, Vec2(3 * 78, 2 * 78));
    // This swap would complete three B in row 0, so it is the guide that holds it back, and no
    // move is spent. The next one completes three R and is accepted.
    Swap({1, 6}, {0, 6});
    EXPECT_EQ(Limit(), 20);
    Swap({0, 2}, {1, 2});
    EXPECT_EQ(Limit(), 19);
}

}  // namespace
}  // namespace lumaloo
