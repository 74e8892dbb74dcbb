/*
 * Levels are lost, paused, won and rescued here, and the tests check what each outcome costs or
 * pays. Tables with a hopeless or a timed level steer a script to the wanted page, and the saved
 * prefs then show stamina, coins and diamonds. The clock, the level's limit and the store callback
 * are singletons that the tests read or call directly, at moments a script could not hit. Most
 * amounts build on the ones before them, so a changed step shifts the numbers that follow.
 */
#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "engine/core/clock.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "native/store/store_callback.hpp"
#include "native/store/store_purchase.hpp"
#include "road_test.hpp"

namespace lumaloo {
namespace {

using Row = RoadTest::Row;

// One move against a goal of 999 makes defeat certain, so autoplay reliably ends on the page for a
// lost level.
const RoadTest::Cells kUnwinnable = {{Row::ID_MOVELIMITED_NUM, "1"}, {Row::ID_REQUESTMISSIONNUM1, "999"}};
// With copy type 1 the same limit cell is a time that runs down from 60, not a number of moves.
const RoadTest::Cells kTimed = {{Row::ID_COPYTYPE, "1"}, {Row::ID_MOVELIMITED_NUM, "60"}};

int Limit() {
    return MissionManager::Instance().limitAmount;
}

TEST_F(RoadTest, ALostLevelIsRetriedFromItsPageForStaminaAgain) {
    WriteLevels(2, {{1, kUnwinnable}});
    ArriveAt(1);
    // Stamina is charged when a level starts, not when its page opens: 15 falls to 12 with the
    // first start, Retry leaves it at 12, and the second start takes it to 9.
    Play(R"(tap Level/1
            tap Dialog/Start
            until root game
            autoplay
            until page DefeatedController
            tap Dialog/Retry
            expect page CopyBeforeController
            expect pref DataNumpower 12
            tap Dialog/Start
            until root game
            expect pref DataNumpower 9
            autoplay
            tap DefeatedController/Dialog/Close
            until tappable Level/1
            expect hidden Level/2)");
}

TEST_F(RoadTest, ThePauseStopsTheClockAndARestartAsksForFourStamina) {
    WriteLevels(1, {{1, kTimed}});
    ArriveAt(1, 0, 6, 2);
    // The first start takes 3 of the 6 stamina. The 3 that are left would cover another start, yet
    // Restart refuses them; with 4 it goes ahead and leaves 1. Seeing 60 and then 59 proves both
    // that the level is fresh and that its clock is no longer held by the pause.
    Play(R"(tap Level/1
            tap Dialog/Start
            until procedure 3
            until limit 57
            tap TopBar/Pause
            wait 3
            expect limit 57
            tap Dialog/Restart
            expect box ~体力不足
            expect page PauseController
            pref DataNumpower 4
            tap Dialog/Restart
            expect pref DataNumpower 1
            expect pref DataNumzhuanshi 0
            until limit 60
            until limit 59)");
}

TEST_F(RoadTest, TimeRunsAgainHoweverThePauseIsLeft) {
    WriteLevels(1, {{1, kUnwinnable}});
    ArriveAt(1);
    // The last way out starts the level again without touching the pause page. It has to stay
    // last, because the pause after the loop needs a running level.
    for (const char* wayOut : {"tap Dialog/Resume", "tap Dialog/Close", "tap Dialog/Home", "level 1"}) {
        Play("level 1\ntap TopBar/Pause");
        ASSERT_EQ(Clock::Instance().timeScale, 0);
        Play(wayOut);
        EXPECT_EQ(Clock::Instance().timeScale, 1) << wayOut;
    }
    // A level that ends in the moment of the pause does not bring the pause along to the map.
    Play("tap TopBar/Pause");
    // Decides the level while the pause page is still open; with the goal of 999 unmet this is a
    // defeat.
    EliminatePlayer::Current().Decide();
    Play(R"(until page DefeatedController
            tap Dialog/Close
            until tappable Level/1)");
    EXPECT_EQ(Clock::Instance().timeScale, 1);
}

TEST_F(RoadTest, AVictoryPaysOnceThoughTheGiftCoversIt) {
    WriteLevels(11, {{11, {{Row::ID_GUILDLEVEL, "6"}}}});
    ArriveAt(10);
    // The gift page lies over the victory page, and the bag is opened and closed on top of it so
    // that pages below come to the front more than once. A payment made at each such return would
    // leave 132 coins or more instead of 66.
    Play(R"(pref DataNumjinbi 0
            level 10
            autoplay
            until page SuperGiftPage
            open BagListController
            tap Dialog/Close
            tap Dialog/Claim
            expect pref HadGetChargeGiftLevel 10
            expect page VictoryController
            wait 2
            expect visible Star2/hover
            expect hidden Star2/normal
            expect hidden Star3/hover
            expect text Coins/Value 66
            expect pref DataNumjinbi 66
            expect pref DataNumpower 15
            expect pref DataNumzhuanshi 40
            expect pref EquipTypeHammer 1
            tap Dialog/Next
            wait 3
            expect page "")");
    EXPECT_TRUE(LocalDataBase::Instance().equipGuild);

    // Every later victory pays too, but the booster lesson is prepared only once.
    Play(R"(pref DataNumzhuanshi 7
            level 10
            autoplay
            tap VictoryController/Dialog/Replay
            expect pref DataNumpower 14
            until procedure 3
            autoplay
            until page VictoryController
            expect pref DataNumjinbi 198
            expect pref DataNumzhuanshi 2)");
}

TEST_F(RoadTest, TheLastChanceAsksForThirtyDiamondsAndTakesTwentyNine) {
    WriteLevels(1);
    ArriveAt(1, 0, 15, 30);
    // The level starts with 12 moves, and the offer adds 5 to make 17. It takes 29 of the 30
    // diamonds, but a purse of exactly 29 is turned away and keeps its diamonds.
    Play(R"(level 1
            open BeforeDefeatedController
            expect visible Mission/close
            expect hidden Offers/Money
            tap Offers/Diamonds
            until limit 17
            expect pref DataNumzhuanshi 1
            pref DataNumzhuanshi 29
            open BeforeDefeatedController
            tap Offers/Diamonds
            expect page DefeatedController
            expect pref DataNumzhuanshi 29)");
}

TEST_F(RoadTest, TheLastChanceForMoneyAsksTheStoreForNothingWithoutAProduct) {
    WriteLevels(1);
    ArriveAt(1);
    Play("level 1\nopen BeforeDefeatedController\nexpect hidden Offers/Money");
    // A tap that reaches the hidden offer all the same is turned away, as in the shop.
    PageManager::Instance().CurrentPage()->Object().Child("Dialog/Offers/Money").SetActive(true);
    Play(R"(tap Offers/Money
            expect box 本渠道不支持购买砖石
            tap MessageTipBox/Dialog/Ok
            expect page BeforeDefeatedController)");
    // An empty callback shows that no purchase was begun.
    EXPECT_FALSE(NativeCallback::Instance().m_BuySuccess);
}

TEST_F(RoadTest, TheLastChanceBuysTheProductOfTheLevelsLimit) {
    WriteLevels(1, {{1, kTimed}});
    ArriveAt(1);
    SDKObjecty::Init();
    Play(R"(level 1
            open BeforeDefeatedController
            expect sprite Dialog/Extra zengjia30
            tap Offers/Diamonds
            expect page SpeRubyPage
            tap Dialog/Close
            tap Offers/Money)");
    // The store's answer is given by hand through the callback that the tap on the offer has set.
    // It is called twice without a check in between, so the first answer must leave it callable.
    NativeCallback& store = NativeCallback::Instance();
    EXPECT_EQ(store.tabid, 101);
    // An answer that comes twice counts once.
    for (int answer = 0; answer < 2; ++answer) store.m_BuySuccess(store.tabid);
    Play("wait 0.1");
    // The 60 of the level and the 30 bought make 90 at most, less what the clock has used up. A
    // second count would give nearly 120.
    EXPECT_GT(Limit(), 80);
    EXPECT_LE(Limit(), 90);
}

}  // namespace
}  // namespace lumaloo
