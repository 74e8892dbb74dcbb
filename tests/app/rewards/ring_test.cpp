/*
 * Tests the ring on the main screen, which fills with time and opens the red packet page once it
 * is full. The tests begin a new charge with SetPlayVideoComplete, wait, and then tap the ring or
 * read its fill. The ring needs the day's counter and the channel's info, and without either its
 * fill stays at 0.
 */
#include "api/game_data.hpp"
#include "rewards_play.hpp"
#include "shell/rewards/spinning_ring.hpp"

namespace lumaloo {
namespace {

class Ring : public RewardsPlay {
public:
    static float Fill() { return ZQQHongBaoScript::Instance().RingFill(); }
    void ExpectRefusal(std::string_view notice) {
        Play(fmt::format("tap Ring/Panel\nwait 0.3\nexpect page \"\"\nexpect box {}", notice));
    }
};

TEST_F(Ring, OpensWhenFullAndPaysUpToTheDaysLimit) {
    Arrive("[server.rewards]\nring_videos_per_day = 1");
    Play("wait 0.5\nexpect text Panel/hongbaoCount 0/1");
    // Starts the charge afresh, so the tap that follows comes too early.
    ZQQHongBaoScript::Instance().SetPlayVideoComplete();
    ExpectRefusal("待红包冷却后再领取！");

    Play("wait 3\ntap Ring/Panel");
    Press("Video/Open");
    Play("watch-video\nexpect page HongbaoReceiveController\nexpect text BackTitle/hbValue +2000");
    Press("Dialog/Ok");
    ExpectCoinsOnMainScreen(kVideoCoins);
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));

    Play("wait 0.5\nexpect text Panel/hongbaoCount 1/1");
    EXPECT_EQ(Fill(), 0);
    ExpectRefusal("转圈圈红包已领完！");

    // The next day the counter is back at 0/1, and the fill, held at 0 by the limit, rises again.
    Play("skip 86400");
    ExpectRefusal("待红包冷却后再领取！");
    Play("expect text Panel/hongbaoCount 0/1");
    EXPECT_GT(Fill(), 0);
}

TEST_F(Ring, ChargesInTheChannelsTimeAlsoBehindALevel) {
    Arrive();
    Play("level 1");
    // After one second a charge of 4 seconds stands at 1/4 and one of 1 second is full. A duration
    // of 0 is taken as 30 seconds, hence 1/30.
    for (const auto [seconds, fillAfterOneSecond] : {std::pair{4, 0.25f}, {0, 1 / 30.0f}, {1, 1.0f}}) {
        GameData::Instance().chanelInfo->dateadnumber.reward.ad_duration = seconds;
        ZQQHongBaoScript::Instance().SetPlayVideoComplete();
        Play("wait 1");
        EXPECT_NEAR(Fill(), fillAfterOneSecond, 0.001) << seconds;
    }
}

TEST_F(Ring, StandsStillWithoutItsCounterOrItsChannel) {
    Arrive();
    Play("wait 3");
    SetOffline(true);
    Play("tap Ring/Panel\nuntil box ~暂时不可用");
    EXPECT_EQ(Fill(), 0);

    SetOffline(false);
    const Maybe<ChannelInfo> channel = std::exchange(GameData::Instance().chanelInfo, {});
    ExpectRefusal("~暂时不可用");
    EXPECT_EQ(Fill(), 0);

    GameData::Instance().chanelInfo = channel;
    ExpectRefusal("待红包冷却后再领取！");
    EXPECT_GT(Fill(), 0);
}

}  // namespace
}  // namespace lumaloo
