/*
 * Checks the player's save: the stored keys, the limits on counts, boosters, level progress and
 * the clock-based entries. Values are set through the save object and read back either from it or
 * straight from the preferences beneath. A restart stands for closing and opening the game, after
 * which level progress has to be read in again before it can be asked for. Time is moved by
 * skipping the wall clock, so no test waits.
 */
#include "foundation/save/local_save.hpp"

#include <climits>

#include "engine/core/clock.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/tables/table_manager.hpp"
#include "support/table_line.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

struct LocalSave : WorldTest {
    // Both objects are looked up at every call, so a test that restarts the world holds no
    // reference from before.
    static LocalDataBase& Save() { return LocalDataBase::Instance(); }
    static Preferences& Store() { return Preferences::Instance(); }
};

// Players' saves hold these keys, so they may never change.
TEST_F(LocalSave, ValuesAreStoredUnderTheirFixedKeys) {
    Save().SetDataNum(DataType::zhuanshi, 11);
    // This value is stored under its number, as "DataNum4", where the one above is stored under
    // its name.
    Save().SetDataNum(static_cast<DataType>(4), 12);
    Save().AddEquipNum(EquipEnumID::Bomb_SameCor, 13);
    Save().AddEquipTmpNum(EquipEnumID::Hammer, 14);
    Save().SetEquipTmpNum(EquipTypeTmp::Specital, 15);
    Save().SetHadGetChargeGift();
    // The level is rounded down to a full ten, so 37 is stored as 30. Without an argument the call
    // sets a separate flag to 1.
    Save().SetHadGetChargeGift(37);
    Save().SetChargeNum(16);
    Save().SetFreeChouTimes(17);
    Save().SetSelectCopyLevel(18);
    Save().SetSysState(SystemLock::MusicP, false);
    // A fresh level saves -1 for both its stars and its unlocking, which keeps it distinct from a
    // stored 0.
    CopyDataModel(12).SaveData();
    const std::pair<std::string_view, int> stored[] = {{"DataNumzhuanshi", 11},
                                                       {"DataNum4", 12},
                                                       {"EquipTypeBomb_SameCor", 13},
                                                       {"EquipTypeTmpHammer", 14},
                                                       {"EquipTypeTmpNotSpecital", 15},
                                                       {"HadGetChargeGift", 1},
                                                       {"HadGetChargeGiftLevel", 30},
                                                       {"GetChargeNum", 16},
                                                       {"ChouFree", 17},
                                                       {"selectLevel", 18},
                                                       {"MusicP", 0},
                                                       {"copy star12", -1},
                                                       {"copy buy unlock12", -1}};
    // The fallback 999 matches none of the expected values, so a missing key cannot pass for a
    // stored one.
    for (const auto& [key, value] : stored) EXPECT_EQ(Store().GetInt(key, 999), value) << key;
}

TEST_F(LocalSave, CountsStopAtTheirLimits) {
    Save().SetDataNum(DataType::power, 2);
    // Taking 3 from 2 reports failure but still empties the count, so a false result does not mean
    // that nothing was taken.
    EXPECT_FALSE(Save().DecreaseDataNum(DataType::power, 3));
    EXPECT_EQ(Save().GetDataNum(DataType::power), 0);

    Save().SetDataNum(DataType::jinbi, INT_MAX - 1);
    Save().AddDataNum(DataType::jinbi, 5);
    EXPECT_EQ(Save().GetDataNum(DataType::jinbi), INT_MAX);
    // Taking away INT_MIN would add more than an int can hold, so the count stays at INT_MAX. The
    // next line can then take exactly that much and reach 0.
    EXPECT_TRUE(Save().DecreaseDataNum(DataType::jinbi, INT_MIN));
    EXPECT_TRUE(Save().DecreaseDataNum(DataType::jinbi, INT_MAX));
    EXPECT_EQ(Save().GetDataNum(DataType::jinbi), 0);

    EXPECT_TRUE(Save().AddEquipNum(EquipEnumID::Hammer, 32767));
    // Unlike the amounts above, a booster count that would pass its limit is refused and left as
    // it was, not cut down to fit.
    EXPECT_FALSE(Save().AddEquipNum(EquipEnumID::Hammer, INT_MAX));
    EXPECT_EQ(Save().GetEquipNum(EquipEnumID::Hammer), 32767);
}

TEST_F(LocalSave, BoostersWonInTheLevelAreSpentFirst) {
    constexpr EquipEnumID kHammer = EquipEnumID::Hammer;
    const struct {
        int kept, won, spent, keptAfter, wonAfter;
        // With 5 kept and 2 won, spending 3 uses both won ones and one kept, leaving 4 and 0. In
        // the last case 3 are asked of 2 in all: the call fails, yet both counts end at 0.
        bool enough;
    } cases[] = {{5, 2, 2, 5, 0, true}, {5, 2, 3, 4, 0, true}, {1, 1, 2, 0, 0, true}, {1, 1, 3, 0, 0, false}};
    for (const auto& c : cases) {
        Save().SetEquipTmpNum(kHammer, c.won);
        LocalDataBase::SetEquipNum(kHammer, c.kept);
        EXPECT_EQ(Save().DecreaseEquipNum(kHammer, c.spent), c.enough);
        EXPECT_EQ(Save().GetEquipNum(kHammer), c.keptAfter);
        EXPECT_EQ(Save().GetEquipTmpNum(kHammer), c.wonAfter);
    }
}

TEST_F(LocalSave, ARestartDropsWhatAnInterruptedLevelHadWon) {
    Save().AddEquipNum(EquipEnumID::Exchange, 3);
    Save().AddEquipTmpNum(EquipEnumID::Exchange, 2);
    Save().SetEquipTmpNum(EquipTypeTmp::AddThree, 1);
    Restart();
    // The 3 kept boosters survive the restart, while both kinds of temporary ones go back to 0.
    EXPECT_EQ(Save().GetEquipNum(EquipEnumID::Exchange), 3);
    EXPECT_EQ(Save().GetEquipTmpNum(EquipEnumID::Exchange) + Save().GetEquipTmpNum(EquipTypeTmp::AddThree),
              0);
}

TEST_F(LocalSave, ProgressStartsAtLevelOneAndSurvivesARestart) {
    std::string levels;
    for (const int id : {1, 2, 3, 4}) levels += TableLine<Tab_Copydetail>(id);
    assetFolder.Write("Table/copydetail.txt", levels);
    LocalDataBase::InitCopyDatas();
    EXPECT_EQ(LocalDataBase::GetCopyStar(1), 0);
    EXPECT_EQ(LocalDataBase::GetCurrentMaxLevel(), 1);
    EXPECT_EQ(Save().GetSelectCopyLevel(), 1);
    EXPECT_TRUE(Save().GetSysState(SystemLock::Music));

    // Models are indexed from 0, so this is level 2, while the star functions take the level
    // number.
    Save().copyModels[1].buyUnLock = true;
    for (const auto& [level, stars] : {std::pair{1, 3}, {2, 2}, {4, 1}})
        LocalDataBase::SetCopyStar(level, stars);
    Restart();
    LocalDataBase::InitCopyDatas();
    // Level 3 has no stars, so progress stops at 2 although level 4 has one. The total still
    // counts that one: 3 + 2 + 1 = 6.
    EXPECT_EQ(LocalDataBase::GetCurrentMaxLevel(), 2);
    EXPECT_EQ(LocalDataBase::GetAllStars(), 6);
    EXPECT_TRUE(Save().copyModels[1].buyUnLock);
    // Level numbers run from 1 to 4 here, and those just outside throw instead of being moved into
    // range.
    for (const int level : {0, 5}) EXPECT_THROW(LocalDataBase::GetCopyStar(level), std::out_of_range);
}

TEST_F(LocalSave, AStaminaClockThatIsNoTimeStartsNow) {
    // The last text fits a 64-bit integer but is still refused as a time, so parsing the number is
    // not the whole check.
    for (const char* stored : {"", "yesterday", "-5", "9000000000000000000"}) {
        Store().SetString("systime", stored);
        const DateTime start = DateTime::Now();
        EXPECT_EQ(Save().GetLastDateTime(), start) << stored;
        Clock::Instance().SkipWallClock(60);
        // A minute later the answer is the same, so the first read must have stored its start;
        // otherwise the clock would begin anew at each read.
        EXPECT_EQ(Save().GetLastDateTime(), start) << stored;
    }
}

TEST_F(LocalSave, SharingCountsForOneDay) {
    LocalDataBase::SetShareToday();
    EXPECT_TRUE(LocalDataBase::HasShareToday());
    // 86,400 seconds are a full day, so the date changes whatever the hour the test runs at.
    Clock::Instance().SkipWallClock(86'400);
    EXPECT_FALSE(LocalDataBase::HasShareToday());
}

}  // namespace
}  // namespace lumaloo
