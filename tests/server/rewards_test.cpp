/*
 * Checks what a running server pays for videos, display advertisements, daily sign-ins and the
 * pool. Requests go through TestPlayer, while office_ reads balances, bans positions and sets
 * daily counts directly. The expected amounts, such as 1500 coins a video, follow from the
 * fixture's settings and change with them. A test reaches the next day by calling Pass, since the
 * clock does not run by itself.
 */
#include "running_server.hpp"

namespace lumaloo::server {
namespace {

using Rewards = RunningServer;

constexpr const char* kClaim = "advertising/getCoinByTransID";
constexpr const char* kReport = "advertising/lookAdsEncry";

TEST_F(Rewards, AVideoPaysOncePerKeyOfThatPlayer) {
    TestPlayer player = Register("a"), thief = Register("b");
    // The refusals below, by another player, with garbled revenue and on the display route, have
    // to leave this key unspent, or the real claim after them would not pay.
    const Json claim = TestPlayer::ClaimOf(player.NewKey(kVideo));
    const Json acknowledgement = {{"coin", 1500}, {"source", "5"}};
    Json garbled = claim;
    garbled["ecpm"] = "AAAA";

    EXPECT_EQ(thief.CodeOf(kClaim, claim), 0);
    EXPECT_EQ(player.CodeOf(kClaim, garbled), 0);
    EXPECT_EQ(player.CodeOf(kReport, claim), 0);
    EXPECT_EQ(player.CodeOf(kClaim, TestPlayer::ClaimOf(std::string(32, 'a'))), 0);
    EXPECT_EQ(player.CodeOf(kClaim, TestPlayer::ClaimOf(player.NewKey(kBanner))), 0);
    EXPECT_EQ(player.CodeOf("Advertising/addCoin", acknowledgement), 0);

    const Json paid = player.Call(kClaim, claim);
    EXPECT_EQ(paid["data"], 1500);
    // A repeated claim gets the first answer again without a second payment: claim, repeat and
    // acknowledgement leave 1500 coins, not 3000.
    EXPECT_EQ(player.Call(kClaim, claim), paid);
    EXPECT_EQ(player.CodeOf("Advertising/addCoin", acknowledgement), 1);
    EXPECT_EQ(player.CodeOf("Advertising/addCoin", {{"coin", 9999}, {"source", "5"}}), 0);
    EXPECT_EQ(office_.Balance(player.id, Purse::Coins), 1500);
}

TEST_F(Rewards, ASkippedOrBannedVideoSpendsItsKeyForNothing) {
    TestPlayer player = Register("a");
    const std::string key = player.NewKey(kVideo);
    const Json skipped = player.Call(kClaim, TestPlayer::ClaimOf(key, false));
    EXPECT_EQ(skipped["code"], 0);
    // The first answer to a key is final, so claiming it as watched afterwards repeats the
    // refusal.
    EXPECT_EQ(player.Call(kClaim, TestPlayer::ClaimOf(key)), skipped);

    const auto isOn = [](TestPlayer& who) {
        return who.Data("advertisingguration/adpositionTwo", {{"coding", "101"}})["is_switch"];
    };
    office_.BanPosition(player.id, 101);
    EXPECT_EQ(isOn(player), 0);
    EXPECT_EQ(player.Data("Advertising/Adcontrol"), Json::parse(R"([{"tags": "101"}])"));
    EXPECT_EQ(player.WatchVideo()["code"], 0);
    EXPECT_EQ(office_.Balance(player.id, Purse::Coins), 0);
    TestPlayer other = Register("b");
    EXPECT_EQ(isOn(other), 1);
}

TEST_F(Rewards, DailyLimitsHoldUntilTheNextDay) {
    TestPlayer player = Register("a");
    const auto ring = [&](const char* act) {
        return player.Data("prv/dayCount", {{"key", "round_look_max_nums"}, {"act", act}});
    };
    // The settings pay 8 videos a day. With 7 counted, the next one still pays and the one after
    // it does not.
    office_.SetDailyCount(player.id, "paid_videos", 7);
    EXPECT_EQ(player.WatchVideo()["code"], 1);
    EXPECT_EQ(player.WatchVideo()["code"], 0);
    EXPECT_EQ(ring("get"), (Json{{"count", 2}, {"all", "2"}}));

    Pass(kDaySeconds, player);
    EXPECT_EQ(player.WatchVideo()["code"], 1);
    for (const int count : {1, 2, 2}) EXPECT_EQ(ring("add")["count"], count);
}

TEST_F(Rewards, SignInPaysOnceADayAndStartsOverAfterAFullOrBrokenRun) {
    TestPlayer player = Register("a");
    struct Day {
        int daysLater, id, coins, streak;
    };
    // Days since the last sign-in, then the expected id, coins and streak. A fourth day in a row
    // returns to id 1 and 100 coins while the streak grows to 4; a skipped day also puts the
    // streak back to 1.
    for (const Day day :
         {Day{0, 1, 100, 1}, {1, 2, 200, 2}, {1, 3, 300, 3}, {1, 1, 100, 4}, {2, 1, 100, 1}}) {
        Pass(day.daysLater * kDaySeconds, player);
        // The date is formed in local time, which the server's sign_time has to match.
        const time_t now = nowSeconds_;
        char today[16];
        std::strftime(today, sizeof today, "%F", std::localtime(&now));
        Json row = player.Data("prv/signList")["list"][day.id - 1];
        EXPECT_EQ(row["sign_time"], today);
        EXPECT_EQ(row["is_sign"], false);

        EXPECT_EQ(player.CodeOf("prv/sign", {{"id", day.id % 3 + 1}}), 0);
        EXPECT_EQ(player.Data("prv/sign", {{"id", day.id}}), day.coins);
        EXPECT_EQ(player.CodeOf("prv/sign", {{"id", day.id}}), 0);
        Json calendar = player.Data("prv/signList");
        EXPECT_EQ(calendar["list"][day.id - 1]["is_sign"], true);
        EXPECT_EQ(calendar["consecutive_days"], day.streak);
    }
    EXPECT_EQ(office_.Balance(player.id, Purse::Coins), 800);
}

TEST_F(Rewards, ThePoolFillsFromAdvertisementsAndPaysAtMostWhatItHolds) {
    TestPlayer player = Register("a");
    const auto pool = [&] {
        return player.Data("Advertising/userPoolCoin", {{"names_coding", "7"}})["pool_coin"];
    };
    const auto keepSaving = [&] {
        player.Data("Advertising/poolbehaviour", {{"status", 3}, {"names_coding", 7}});
    };
    const auto open = [&](int coins) {
        return player.CodeOf("Advertising/addUserCoin",
                             {{"status", 1}, {"names_coding", "7"}, {"coin", coins}});
    };
    // Two displays a day add 50 coins and a third adds none. Repeating a report repeats its answer
    // but adds nothing, so the pool holds 100, not 200.
    for (const int added : {50, 50, 0}) {
        const Json report = TestPlayer::ClaimOf(player.NewKey(kBanner));
        EXPECT_EQ(player.Data(kReport, report), added);
        EXPECT_EQ(player.Data(kReport, report), added);
    }
    const Json claim = TestPlayer::ClaimOf(player.NewKey(kVideo));
    keepSaving();
    EXPECT_EQ(pool(), 100);

    Json record = claim;
    record["ecpm"] = 12.5;
    player.Data("advertising/adrecord", record);
    // Saving twice for one recorded video adds its 400 coins once, giving 500. That also spends
    // the key, so the claim below is refused.
    keepSaving();
    keepSaving();
    EXPECT_EQ(pool(), 500);
    EXPECT_EQ(player.CodeOf(kClaim, claim), 0);

    EXPECT_EQ(open(501), 0);
    EXPECT_EQ(open(500), 1);
    EXPECT_EQ(open(500), 0);
    player.Data("Advertising/addCoin", {{"coin", 500}, {"source", "小额领取"}});
    EXPECT_EQ(pool(), 0);
    EXPECT_EQ(office_.Balance(player.id, Purse::Coins), 500);
}

}  // namespace
}  // namespace lumaloo::server
