/*
 * Opens and closes pages by script and checks which advertisements appear, what they add to the
 * Pool ledger and what an interstitial gives the player. Waits and skips are chosen to fall inside
 * or beyond the cool-downs, so their lengths belong to the checks.
 */
#include <gmock/gmock.h>

#include "ads_play.hpp"

namespace lumaloo {
namespace {

using server::Purse;
using testing::ElementsAre;
using testing::SizeIs;

using DisplayAds = AdsPlay;

TEST_F(DisplayAds, TheSplashBannerAndFeedAreReportedAndKeepToTheirPagesAndCoolDowns) {
    LogIn("");
    // The login has already shown the splash, so the ledger starts with one entry.
    EXPECT_THAT(Ledger(Purse::Pool), ElementsAre(200)) << "the splash";
    Play("open SettingController\nwait 1\nexpect visible BannerAd\nexpect visible FeedAd");
    // The splash, the banner and the feed make three.
    EXPECT_THAT(Ledger(Purse::Pool), SizeIs(3));
    Play(R"(open CopyAllStarPage
            expect visible BannerAd
            expect hidden FeedAd
            tap BannerAd/Picture/Dismiss
            open SettingController
            wait 1
            expect hidden BannerAd
            expect hidden FeedAd
            skip 60
            open ShopController
            wait 1
            expect visible BannerAd
            expect hidden FeedAd)");
    // One more entry for the whole stretch, though the banner was seen on two of its pages.
    EXPECT_THAT(Ledger(Purse::Pool), SizeIs(4));

    office->ExpireTokens(player);
    Play("open WoDeController\nuntil tappable LoginButton\nexpect hidden BannerAd");
}

TEST_F(DisplayAds, AnInterstitialComesAfterAPageOrByTheClockAndPaysALittle) {
    LogIn("[server.ads]\ninterstitial_loop_seconds = 25\ninterstitial_cool_down_seconds = 100");
    const int diamonds = Held(DataType::zhuanshi);
    const std::string visitPage = "open CopyAllStarPage\ntap Dialog/Close\nwait 0.5\n";
    // About 16 seconds is less than the loop of 25, so the clock brings nothing yet, and the first
    // closed page brings nothing either.
    Play(R"(ad Interstitial works
            wait 16
            open SuperGiftPage
            tap Dialog/Close
            wait 0.5
            expect ad "")");
    Play(visitPage + "expect ad Interstitial\nback\nwait 0.5\nexpect box 获得体力+1，钻石+10");
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds + 10);

    // Another 16 seconds lie well within the cool-down of 100, so closing a page is not enough.
    Play("wait 16\n" + visitPage + "expect ad \"\"");
    // No page is closed here, so this one comes by the clock. Dismissing it pays the same 10
    // diamonds as going back did.
    Play("skip 100\nuntil ad Interstitial\nwait 0.5\ntap InterstitialAd/Card/Dismiss\nwait 0.5");
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds + 20);
}

}  // namespace
}  // namespace lumaloo
