/*
 * Checks how tab-separated text files become typed rows, both when one table is first asked for
 * and when all are loaded at start-up. Tests write a file into the asset or data folder, then read
 * it through the static getters of the table manager. Loaded tables are remembered, so a file has
 * to be in place before the first access or be followed by a restart.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "foundation/tables/table_manager.hpp"
#include "support/table_line.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using Tables = WorldTest;

TEST_F(Tables, StartUpLoadsEveryPackagedTableOneAFrame) {
    Await(TableManager::InitTable());
    // With one table a frame, the frame number equals the number of tables loaded, so it changes
    // when a table joins the start-up.
    EXPECT_EQ(Clock::Instance().Frame(), 28u);
}

TEST_F(Tables, StartUpEndsAtTheFirstBadTable) {
    // Too few columns. Stopping at frame 5 shows that the tables after this one were not tried.
    assetFolder.Write("Table/drop.txt", "1\n");
    EXPECT_THAT(ErrorOf([&] { Await(TableManager::InitTable()); }), HasSubstr("Table/drop.txt:1: "));
    EXPECT_EQ(Clock::Instance().Frame(), 5u);
}

TEST_F(Tables, LinesBecomeRowsByIdAndAreWalkedFromTheHighest) {
    // The byte order mark and the empty line are skipped. The id may have a sign and spaces around
    // it, while text keeps its spaces and carriage return. The second row with id 1 replaces the
    // first, and the last line needs no line end.
    assetFolder.Write("Table/dictclass.txt",
                      "\xEF\xBB\xBF"
                      "1\tfirst\n\n +7 \t kept \r\n-2\t\n1\tlater");
    EXPECT_THAT(TableManager::GetDictclass(), ElementsAre(Key(7), Key(1), Key(-2)));
    EXPECT_EQ(TableManager::GetDictclassByID(1)->StaticName(), "later");
    EXPECT_EQ(TableManager::GetDictclassByID(7)->StaticName(), " kept \r");
    EXPECT_EQ(TableManager::GetDictclassByID(2), nullptr);
}

TEST_F(Tables, ColumnsConvertByTheirTypeAndArraysReadMinusOneOutside) {
    // Unlike text, a number at the end of a line tolerates the carriage return.
    assetFolder.Write("Table/particleAnimation.txt", "1\tpop\t.5\t+1e-1\t-2\r\n");
    // STARMAX is set to show that index 3 gives -1 and does not run on into that column.
    assetFolder.Write("Table/copydetail.txt",
                      TableLine<Tab_Copydetail>(1, {{Tab_Copydetail::ID_STAR1, "10"},
                                                    {Tab_Copydetail::ID_STAR3, "30"},
                                                    {Tab_Copydetail::ID_STARMAX, "40"}}));
    const Tab_ParticleAnimation& effect = Required(TableManager::GetParticleAnimationByID(1));
    EXPECT_THAT((std::vector{effect.StartSpark(), effect.EndSpark(), effect.DestroySpark()}),
                ElementsAre(0.5f, 0.1f, -2.0f));
    const Tab_Copydetail& level = Required(TableManager::GetCopydetailByID(1));
    for (const auto& [index, score] : {std::pair{-1, -1}, {0, 10}, {2, 30}, {3, -1}}) {
        EXPECT_EQ(level.GetStarbyIndex(index), score) << index;
    }
}

TEST_F(Tables, ABadLineIsNamedAndKeepsTheRowsBeforeIt) {
    // A good line has three tabs. DataSize in the message counts the tabs found: four for the
    // first case, none for the second. 2147483648 is one more than a 32-bit integer holds.
    const std::pair<std::string, std::string> cases[] = {
        {"2\ta\tb\t1\t", "Load mission.txt error as CodeSize:MAX_RECORD not Equal DataSize:4"},
        {" ", "Load mission.txt error as CodeSize:MAX_RECORD not Equal DataSize:0"},
        {"\ta\tb\t1", "Load Filemission.txt Fail!!!"},
        {"2.0\ta\tb\t1", "\"2.0\" is not an integer"},
        {"2\ta\tb\t", "\"\" is not an integer"},
        {"2\ta\tb\t2147483648", "\"2147483648\" is not an integer"},
    };
    for (const auto& [line, problem] : cases) {
        assetFolder.Write("Table/mission.txt", "1\ta\tb\t1\n\n" + line + "\n3\ta\tb\t1\n");
        // Drops the table loaded for the case before, so that the new file is read.
        Restart();
        EXPECT_EQ(ErrorOf(TableManager::GetMission), "Table/mission.txt:3: " + problem);
        // The failed load is not repeated: the row before the bad line stays, and row 3 after it
        // was never reached.
        EXPECT_THAT(TableManager::GetMission(), ElementsAre(Key(1)));
    }
}

TEST_F(Tables, AFileInTheDataFolderReplacesThePackagedOneAndIsReadAgainWhileEmpty) {
    dataFolder.Write("Table/equip.txt", "");
    EXPECT_TRUE(TableManager::GetEquip().empty());
    // An empty result does not count as loaded, so the next access reads the file again.
    dataFolder.Write("Table/equip.txt", TableLine<Tab_Equip>(42));
    EXPECT_THAT(TableManager::GetEquip(), ElementsAre(Key(42)));
}

TEST_F(Tables, ARowStaysWhereItIsWhenStartUpLoadsItsTableAgain) {
    // Game code may hold on to row pointers, so loading again must not move or replace the row.
    const Tab_Equip* hammer = TableManager::GetEquipByID(0);
    Await(TableManager::InitTable());
    EXPECT_EQ(TableManager::GetEquipByID(0), hammer);
}

}  // namespace
}  // namespace lumaloo
