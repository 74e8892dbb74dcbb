/*
 * Checks how a level is put together from its table row, its map file and the linked mission,
 * story and path tables. The grid parser is tested alone first; the fixture then writes small
 * tables, has the level rows read and loads level 1. The level data is one shared object, so
 * several tests load twice to see what is replaced and what stays. Guide progress is also kept in
 * the preferences and outlasts a load.
 */
#include "foundation/level/level_data.hpp"

#include <gmock/gmock.h>

#include "engine/files/preferences.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "support/table_line.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;
using Level = Tab_Copydetail;

TEST(Grid, LinesAreLaidOverTheOldGridFromTheBottomOrFromTheTop) {
    LevelGrid old;
    old.fill(7);
    // A row has 9 cells, so index 9 starts the second row from the bottom. Blank lines take up no
    // row, which puts -3 there, and cells the text does not reach keep the old 7.
    const LevelGrid cells = ParseGrid("g", " 1  +2 \r\n\r\n\n-3\n", GridOrder::BottomUp, old);
    EXPECT_THAT((std::vector{cells[0], cells[1], cells[2], cells[9], cells[18]}),
                ElementsAre(1, 2, 7, -3, 7));
    // From the top, the last line still lands in the bottom row: 3 at index 0, 2 at 9 and 1 at 18.
    const LevelGrid guide = ParseGrid("g", "1\n2\n3", GridOrder::TopDown, old);
    EXPECT_THAT((std::vector{guide[0], guide[9], guide[18], guide[27]}), ElementsAre(3, 2, 1, 7));
    EXPECT_EQ(ParseGrid("g", "0\n0\n0\n0\n0\n0\n0\n0\n1 2 3 4 5 6 7 8 9\r\n", GridOrder::BottomUp).back(), 9);
}

TEST(Grid, AMalformedTextIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n1 2 3 4 5 6 7 8 9 10", "g:2: more than 9 cells in a line"},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n\n10", "g:11: more than 9 lines"},
        {"1 x", "g:1: \"x\" is not an integer"},
        {"1\t2", "g:1: \"1\t2\" is not an integer"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(ErrorOf([&] { ParseGrid("g", text, GridOrder::BottomUp); }), error);
    }
}

struct LevelDefinition : WorldTest {
    /// Makes the rows levels 1, 2..., and loads the first.
    void Load(std::vector<std::map<Level::_ID, std::string>> rows) {
        std::string table;
        int id = 0;
        for (auto& row : rows) {
            // emplace leaves an existing entry alone, so a row that names its own map keeps it.
            row.emplace(Level::ID_MAP_NAME, "plain");
            table += TableLine<Level>(++id, row);
        }
        assetFolder.Write("Table/copydetail.txt", table);
        assetFolder.Write("Maps/plain.txt", "4 5");
        // The rows must be read in before a level can be loaded from them.
        LocalDataBase::InitCopyDatas();
        level.LoadDataFromLocal(1);
    }

    LevelData& level = LevelData::Instance();
};

TEST_F(LevelDefinition, GoalsAndLimitComeFromTheRowAndTheNextLoadReplacesThem) {
    assetFolder.Write("Table/mission.txt", "7\tacorns\tpiece_acorn\t1\n");
    Load({{{Level::ID_REQUESTMISSIONID2, "0"},
           {Level::ID_REQUESTMISSIONID4, "7"},
           {Level::ID_REQUESTMISSIONNUM4, "20"},
           {Level::ID_COPYTYPE, "1"},
           {Level::ID_MOVELIMITED_NUM, "60"}},
          {}});
    ASSERT_EQ(level.GetMissionCount(), 2);
    // Goal 0 is a real goal and not an empty slot. The two goals sit in slots 2 and 4 of the row
    // but are indexed 0 and 1.
    EXPECT_EQ(level.GetMissionByIndex(0)->type, 0);
    EXPECT_EQ(level.GetMissionByIndex(2), nullptr);
    EXPECT_EQ(level.GetMissionByID(7)->amount, 20);
    EXPECT_EQ(level.GetMissionByID(7)->missionName, "acorns");
    EXPECT_EQ(level.type, CopyType::TimeLimit);
    EXPECT_EQ(level.limitAmount, 60);

    level.WinGameToUI = true;
    // An unknown level is ignored and level 1 stays loaded, whereas the next known one replaces
    // the goals and clears the win flag.
    for (const int unknown : {3, 0}) level.LoadDataFromLocal(unknown);
    EXPECT_EQ(level.currentLevel, 1);
    level.LoadDataFromLocal(2);
    EXPECT_EQ(level.GetMissionCount(), 0);
    EXPECT_FALSE(level.WinGameToUI);
}

TEST_F(LevelDefinition, AMissingOrMalformedGridIsLoggedAndThePreviousOneStaysWhole) {
    assetFolder.Write("Maps/broken.txt", "1 1\n1 ?");
    Load({{}, {{Level::ID_MAP_NAME, "absent"}}, {{Level::ID_MAP_NAME, "broken"}}});
    level.LoadDataFromLocal(2);
    level.LoadDataFromLocal(3);
    EXPECT_TRUE(Logged("level map error: Maps/absent.txt: "));
    EXPECT_TRUE(Logged("level map error: Maps/broken.txt:2: "));
    // The first line of the broken map is valid, yet none of it shows: a grid is taken over whole
    // or not at all.
    EXPECT_EQ(level.mapData, (LevelGrid{4, 5}));
}

TEST_F(LevelDefinition, ATowerDefencePathEndsAtItsFirstEmptySlot) {
    assetFolder.Write("Table/tourContent.txt", "5\t1\t2\t3\t4\t0\t6\t0\t0\t0\t0\t7\t8\t9\n");
    Load({{{Level::ID_COPYMODE, "2"}, {Level::ID_TFID, "5"}}, {{Level::ID_COPYMODE, "2"}}});
    EXPECT_EQ(level.tfData->tfendID, 2);
    // The path stops at the 0 after 4, so the 6 behind it is not picked up.
    EXPECT_THAT(level.tfData->tfGeZiIDs, ElementsAre(3, 4));
    EXPECT_THAT(level.tfData->tfDiRenIDs, ElementsAre(7, 8, 9));
    level.LoadDataFromLocal(2);
    EXPECT_FALSE(level.tfData);
}

TEST_F(LevelDefinition, AStoryEndsWhereItLoopsOrBreaksOff) {
    assetFolder.Write("Table/copystory.txt", "10\t\t\ta\t11\n11\t\t\tb\t12\n12\t\t\tc\t11\n20\t\t\td\t99\n");
    Load({{{Level::ID_FONT_TEXT, "10"}, {Level::ID_BACK_TEXT, "20"}}});
    // 10 leads to 11, 12 and back to 11, which ends the story at three parts. The other one points
    // to a missing 99 and ends after one.
    EXPECT_EQ(level.font_storys.size(), 3u);
    EXPECT_EQ(level.back_storys.size(), 1u);
}

TEST_F(LevelDefinition, TheGuideIsOffAndWouldRunOnAFirstPlayOnly) {
    const std::map<Level::_ID, std::string> guided = {{Level::ID_GUILDELEDATA, "plain"},
                                                      {Level::ID_GUILDOPERATIONCOUNT, "1"}};
    Load({guided, guided});
    EXPECT_FALSE(level.needWaitInputGuild() || level.needTFGuild() || level.lastMissionGuild());
    // The first load marks level 1 as guided even though the guide is off, so the test goes on
    // with level 2, which has no mark yet.
    EXPECT_EQ(Preferences::Instance().GetInt("guildCopy1"), 1);

    level.levelGuideEnabled = true;
    level.LoadDataFromLocal(2);
    EXPECT_EQ(level.GetGuildEleId(0, 1), 5);
    // Asking uses up the guide, so the same call changes its answer. Braced lists are evaluated
    // from left to right, which makes this order dependable.
    EXPECT_THAT((std::vector{level.needTFGuild(), level.needTFGuild(), level.needTFGuild()}),
                ElementsAre(true, true, false));
    EXPECT_TRUE(level.needWaitInputGuild() && !level.lastMissionGuild());
    ++level.guildWaitInputCount;
    EXPECT_THAT((std::vector{level.needWaitInputGuild(), level.lastMissionGuild(), level.lastMissionGuild()}),
                ElementsAre(false, true, false));
    level.LoadDataFromLocal(2);
    EXPECT_FALSE(level.needGuild);
}

}  // namespace
}  // namespace lumaloo
