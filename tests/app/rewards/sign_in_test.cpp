/*
 * Tests two kinds of sign-in. The daily one belongs to the server and asks for a video first, so
 * its tests compare the page with the ledger and with the stamina and diamonds held before. The
 * weekly one takes its prizes from a table and remembers claims on the device, so its test writes
 * the table before the start and fixes the date. The cases for WeekOfYear cover the week number by
 * which the weekly rows are found.
 */
#include "api/calls/activity.hpp"
#include "drive/finger.hpp"
#include "foundation/pages/page_manager.hpp"
#include "rewards_play.hpp"
#include "shell/rewards/weekly_sign_page.hpp"

namespace lumaloo {
namespace {

class DailySignIn : public RewardsPlay {
public:
    void OpenCalendar(std::string_view streak) {
        Press("Menu/SignIn");
        // The streak is awaited first, so a test does not tap in a calendar that is still without
        // its data.
        Play(fmt::format("until text Dialog/Streak {}\nwait 0.6", streak));
    }
};

TEST_F(DailySignIn, PaysTheVideoAndTheDayOnceADay) {
    Arrive();
    const int stamina = Held(DataType::power), diamonds = Held(DataType::zhuanshi);
    OpenCalendar("已连续签到0天");
    Play(R"play(expect text "Day1/hasGet/num (1)" 今天
            expect text Dialog/Sign/Label 去签到
            tap Dialog/Sign
            watch-video
            expect text SignHongBao/Dialog/hbValue 500+2000
            until box 签到成功，额外获得体力+10，钻石+288
            tap SignHongBao/Dialog/Ok
            until text Dialog/Sign/Label 已签到
            expect visible Day1/hasGet/hasGet
            tap Dialog/Sign
            expect box 今天已签到!
            tap Dialog/Close)play");
    ExpectCoinsOnMainScreen(2500);
    // The video is booked before the day, as two entries: 2000 + 500 = 2500.
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins, 500));
    EXPECT_EQ(Held(DataType::power), stamina + 10);
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds + 288);

    Play("skip 86400");
    OpenCalendar("已连续签到1天");
    // A day later the first cell is no longer called today, and the second day is worth 600 in
    // place of 500.
    Play(R"play(expect text "Day1/hasGet/num (1)" 第1天
            expect hidden Day2/hasGet/hasGet
            tap Dialog/Sign
            watch-video
            expect text SignHongBao/Dialog/hbValue 600+2000)play");
}

TEST_F(DailySignIn, ASkippedVideoSignsNothingAndARefusedSignInGrantsNothing) {
    Arrive();
    const int stamina = Held(DataType::power), diamonds = Held(DataType::zhuanshi);
    OpenCalendar("已连续签到0天");
    Play("tap Dialog/Sign\nskip-video\nexpect hidden SignHongBao\nexpect text Dialog/Sign/Label 去签到");
    EXPECT_THAT(Ledger(), IsEmpty());

    // The day is signed behind the page's back, as from a second device.
    PageManager::Instance().StartTask(HttpHelper::SetSign(1));
    // The open page still takes the day for unsigned, so the video runs and pays its 2000. The
    // sign-in after it fails, no stamina or diamonds are granted, and the button changes to
    // signed. In the ledger the 500 from the other signing therefore come first.
    Play(R"(skip 4
            wait 0.2
            tap Dialog/Sign
            watch-video
            expect box 签到失败，请稍后再试！
            expect hidden SignHongBao
            expect text Dialog/Sign/Label 已签到)");
    EXPECT_THAT(Ledger(), ElementsAre(500, kVideoCoins));
    EXPECT_EQ(Held(DataType::power), stamina);
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds);
}

TEST_F(DailySignIn, ALongCalendarHasFiveDaysToALineAndOneThatDoesNotComeOffersNoVideo) {
    Arrive("[server.rewards]\nsign_in_coins = [1, 2, 3, 4, 5, 6, 7, 8]");
    SetOffline(true);
    Press("Menu/SignIn");
    // Without a calendar the sign button must not start an ad, since there would be no day to sign
    // after it.
    Play("until visible Dialog/Empty\nwait 0.3\ntap Dialog/Sign\nwait 0.3\nexpect ad \"\"\ntap Dialog/Close");
    SetOffline(false);

    OpenCalendar("已连续签到0天");
    Play("expect hidden Dialog/Empty\nexpect text Day8/hb 8");
    // Day 5 closes the first line and day 6 opens the second, 120 lower.
    const auto heightOf = [](const char* day) { return VisibleObjects(day).at(0)->position.y; };
    EXPECT_EQ(heightOf("Day5"), heightOf("Day1"));
    EXPECT_EQ(heightOf("Day6"), heightOf("Day1") - 120);
}

TEST(WeekOfYear, BeginsWithNewYearsDayAndTurnsOnMondays) {
    // 1 January 2026 is a Thursday, so Sunday the 4th is still in week 1 and Monday the 5th begins
    // week 2. 2012 is a leap year that starts on a Sunday, so its last day, a Monday, reaches week
    // 54.
    const std::pair<CalendarTime, int> cases[] = {{{2026, 1, 1}, 1}, {{2026, 1, 4}, 1},    {{2026, 1, 5}, 2},
                                                  {{2023, 1, 2}, 2}, {{2012, 12, 31}, 54}, {{2024, 1, 7}, 1}};
    for (const auto& [day, week] : cases)
        EXPECT_EQ(WeekOfYear(*DateTime::FromCalendar(day)), week) << day.year;
}

class WeeklySignIn : public RewardsPlay {
public:
    void OpenWeek() {
        // Monday 2 March 2026 is eight weeks after 5 January, where week 2 begins, so it opens
        // week 10, the week used in the table below.
        SignRewardController::InitSignRewards(*DateTime::FromCalendar({2026, 3, 2}));
        Play("open SignRewardController");
    }
    void Claim(int day, std::string_view notice) {
        Play(fmt::format("tap Days/{}\nexpect box ~{}", day, notice));
    }
};

TEST_F(WeeklySignIn, GivesTheFirstPrizeOfTheNextDayOnceADayAndRemembers) {
    // The columns start with id, year, week and day, and end with the amount. Day 2 stands before
    // day 1, so the order of the rows does not set the days. Row 3 is a second prize for day 1 and
    // must be passed over, and row 4 belongs to week 11, which is why day 3 has no cell.
    assetFolder.Write("Table/sign.txt",
                      "1\t2026\t10\t2\t2\t0\t10\t3\n"
                      "2\t2026\t10\t1\t1\t0\t1\t70\n"
                      "3\t2026\t10\t1\t1\t0\t1\t999\n"
                      "4\t2026\t11\t3\t1\t0\t0\t5\n");
    Arrive();
    const int gold = Held(DataType::jinbi);
    const int bombs = LocalDataBase::Instance().GetEquipNum(EquipEnumID::BomEffect);
    OpenWeek();
    Play("expect text Days/1/Amount X70\nexpect sprite Days/1/Icon jinbi\nexpect hidden Days/3");
    Claim(2, "还没轮到");
    Claim(1, "领取成功");
    Claim(1, "已经领过");
    // Once day 1 is claimed, the answer for day 2 changes from not yet to already claimed, because
    // one claim uses up the day.
    Claim(2, "已经领过");
    EXPECT_EQ(Held(DataType::jinbi), gold + 70);
    Play("expect pref signRewardState|2026|10|1| 2\nrestart 86400\nlogin");

    OpenWeek();
    Play("expect visible Days/1/Claimed\nexpect visible Days/2/Claimable");
    Claim(2, "领取成功");
    EXPECT_EQ(LocalDataBase::Instance().GetEquipNum(EquipEnumID::BomEffect), bombs + 3);
}

}  // namespace
}  // namespace lumaloo
