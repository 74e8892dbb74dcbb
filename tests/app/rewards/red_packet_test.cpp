/*
 * Plays the red packet page, its result page and the coin pool by script, against a server whose
 * books the tests can read. The usual path is to log in, press through to a video, and finish or
 * skip it. Then the text on the page is compared with the coins on the main screen and with the
 * server's ledger or pool. The place from which the page was opened decides what is paid and
 * shown.
 */
#include "rewards_play.hpp"

namespace lumaloo {
namespace {

using server::Purse;

class RedPacket : public RewardsPlay {};

TEST_F(RedPacket, FromTheMenuItPaysTheVideoAndThenMindsTheCoolDown) {
    Arrive();
    Press("Menu/RedPacket");
    Press("Video/Open");
    // From the menu no result page follows the video, so the payment shows only in the ledger and
    // on the main screen.
    Play("watch-video\nexpect page \"\"");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
    ExpectCoinsOnMainScreen(kVideoCoins);

    // Arrive sets the video cool-down to three seconds. A second try this soon is turned away with
    // a notice, and the page stays open.
    Press("Menu/RedPacket");
    Press("Video/Open");
    Play("wait 0.2\nexpect box ~秒后再试！\nexpect page HongbaoChangeController");
}

TEST_F(RedPacket, FromAGameItPaysAndShowsTheAmountAndRemembersWhereItCameFrom) {
    Arrive();
    const int diamonds = Held(DataType::zhuanshi);
    // Opened as from a game and closed again without a video. The later visit through the menu is
    // still treated as one from a game, with the result page, the stamina and the 288 diamonds.
    Play("open HongbaoChangeController VideoPosType=game\ntap Dialog/Close");
    Press("Menu/RedPacket");
    Press("Video/Open");
    Play("watch-video\nexpect text BackTitle/hbValue +2000\nexpect box 获得体力+10，钻石+288");
    Press("Dialog/Close");
    ExpectCoinsOnMainScreen(kVideoCoins);
    // The counter still reads 0/20, so this video used up none of the ring's own.
    Play("expect text Panel/hongbaoCount 0/20");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds + 288);
}

TEST_F(RedPacket, FromTheSignInItPaysNothingAndNeitherDoesASkippedOne) {
    Arrive();
    const int diamonds = Held(DataType::zhuanshi);
    // The first video is watched to its end and still pays nothing. The skip of 4 then passes the
    // three-second cool-down, so the second visit fails for its skipped video alone.
    Play(R"(open HongbaoChangeController VideoPosType=qiandao
            tap Video/Open
            watch-video
            expect page ""
            skip 4
            open HongbaoChangeController VideoPosType=game
            tap Video/Open
            skip-video
            expect page "")");
    ExpectCoinsOnMainScreen(0);
    EXPECT_THAT(Ledger(), IsEmpty());
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds);
}

TEST_F(RedPacket, TheResultShowsOnlyAnAmountThatIsANumberAndSaysThatOnlyCoinsArePaid) {
    // Without parameters the amount is +0. With VideoPoint=x the page shows the failure text even
    // though VideoReward=5 is a number. The note comes with +5, but not with 0 or a failure.
    Play(R"(open HongbaoReceiveController
            expect text BackTitle/hbValue +0
            expect hidden Cheer/Note
            open HongbaoReceiveController VideoReward=5&VideoPoint=x
            expect text BackTitle/hbValue 获取红包失败
            expect hidden Cheer/Note
            open HongbaoReceiveController VideoReward=5
            expect text BackTitle/hbValue +5
            expect visible Cheer/Note
            open HongbaoReceiveController VideoReward=0
            expect hidden Cheer/Note)");
}

TEST_F(RedPacket, InEditionAThereIsOnlyTheWayOut) {
    Start("[phone]\nedition = \"a\"");
    // In this edition the result page leaves the amount empty, where the test above gets +0 from
    // the same call.
    Play(R"(open HongbaoChangeController
            expect hidden Video/Open
            expect hidden Pool/Save
            tap HongbaoChangeController/Dialog/Close
            expect page ""
            open HongbaoReceiveController
            expect text BackTitle/hbValue ""
            expect hidden Cheer/Note)");
}

class Pool : public RewardsPlay {
public:
    // Fills the pool on the server before the page is opened, so that the page meets this amount
    // when it asks. With zero coins the pool is left alone.
    void OpenWith(int coins) {
        Arrive("[phone]\nedition = \"c\"");
        if (coins > 0) office->Credit(player, Purse::Pool, coins);
        Press("Menu/RedPacket");
    }
    int64_t InPool() const { return office->Balance(player, Purse::Pool); }
};

TEST_F(Pool, TheBigPacketShowsTheThresholdAndPaysTheWholePool) {
    // 2600 is over the threshold, so the page names 2000 and offers only the big packet. The
    // payment is still the whole 2600 in one entry, which leaves the pool at 0.
    OpenWith(2600);
    Play("until text Pool/Amount 2000金币\nexpect hidden Pool/Small\nexpect hidden Pool/Save");
    Press("Pool/Big");
    Play("watch-video\nexpect text BackTitle/superhbValue 锦鲤大包\nexpect text BackTitle/hbValue +2600");
    Press("Dialog/Ok");
    ExpectCoinsOnMainScreen(2600);
    EXPECT_THAT(Ledger(), ElementsAre(2600));
    EXPECT_EQ(InPool(), 0);

    Press("Menu/RedPacket");
    Press("Pool/Small");
    Play("expect box 金币池无奖励，无法开启红包！\nexpect text Pool/Amount 金币池无奖励，无法开启红包！");
}

TEST_F(Pool, SavingComesBackToALargerPoolWhichTheSmallPacketPays) {
    OpenWith(300);
    Play("until text Pool/Amount 300金币\nexpect hidden Pool/Big");
    Press("Pool/Save");
    // Saving adds 1000 to the 300 in the pool and books nothing in the ledger. The coins count as
    // paid only when the small packet is opened.
    Play("watch-video\nexpect page HongbaoChangeController\nexpect text Pool/Amount 1300金币");
    EXPECT_THAT(Ledger(), IsEmpty());

    Press("Pool/Small");
    Play("watch-video\nexpect text BackTitle/superhbValue 小额红包\nexpect text BackTitle/hbValue +1300");
    Press("Dialog/Ok");
    ExpectCoinsOnMainScreen(1300);
    EXPECT_THAT(Ledger(), ElementsAre(1300));
    EXPECT_EQ(InPool(), 0);
}

TEST_F(Pool, ASkippedVideoAndARefusedCreditShowNoAmount) {
    OpenWith(300);
    Press("Pool/Small");
    Play("skip-video\nexpect page HongbaoChangeController\nexpect box 请完整观看视频");

    // Takes one coin away while the page is open, so the pool holds 299 where the page saw 300.
    // The credit is refused and the 299 stay where they are.
    office->Credit(player, Purse::Pool, -1);
    Press("Pool/Small");
    Play("watch-video\nexpect text BackTitle/hbValue 获取红包失败\nexpect hidden Dialog/Cheer");
    Press("Dialog/Ok");
    ExpectCoinsOnMainScreen(0);
    EXPECT_EQ(InPool(), 299);
}

TEST_F(Pool, WithoutAnAnswerItOffersNothingAndAnExpiredLoginKeepsTheCoinsInThePool) {
    OpenWith(300);
    Press("Dialog/Close");
    SetOffline(true);
    Press("Menu/RedPacket");
    Play("wait 2\nexpect text Pool/Amount \"\"\nexpect hidden Pool/Small");
    SetOffline(false);

    Play("open HongbaoChangeController");
    Press("Pool/Small");
    // The login has to expire while the video runs, so that the claim after it is the call that
    // meets the expired login.
    Play("until ad Video");
    office->ExpireTokens(player);
    Play("watch-video\nuntil tappable LoginButton\nexpect page \"\"");
    EXPECT_EQ(InPool(), 300);
}

}  // namespace
}  // namespace lumaloo
