/*
 * Follows the player from the map into a level and checks what can stand in the way: an unclaimed
 * gift, too little stamina or too few stars. The first test asks FirstClosedGate directly, with
 * progress set by hand. The others arrive at a level, tap through the pages and read the saved
 * values to see what was charged. Each test writes its own levels before the game starts, so the
 * star limits are known.
 */
#include "foundation/save/local_save.hpp"
#include "level/entry/level_gates.hpp"
#include "road_test.hpp"

namespace lumaloo {
namespace {

TEST_F(RoadTest, TheGatesAreMetInOrder) {
    WriteLevels(150, {{20, {{Row::ID_OPENEDLIMITED, "4"}}}, {21, {{Row::ID_OPENEDLIMITED, "3"}}}});
    Start();
    LocalDataBase::InitCopyDatas();
    LocalDataBase::SetCopyStar(1, 3);
    // The gift gate wants the level rounded down to tens: 19 passes with group 10 claimed, 20 does
    // not. For level 20 the gates close in the order group, stamina, stars. The save holds three
    // stars, too few for the 4 of level 20 but enough for the 3 of level 21. Level 150, the last,
    // opens with no group claimed.
    const struct {
        int level, claimedGroup, stamina;
        LevelGate gate;
    } cases[] = {
        {9, 0, 3, LevelGate::None},    {9, 0, 2, LevelGate::Stamina}, {10, 0, 3, LevelGate::Group},
        {19, 10, 3, LevelGate::None},  {20, 10, 2, LevelGate::Group}, {20, 20, 2, LevelGate::Stamina},
        {20, 20, 3, LevelGate::Stars}, {21, 20, 3, LevelGate::None},  {149, 130, 3, LevelGate::Group},
        {150, 0, 3, LevelGate::None},
    };
    for (const auto& c : cases) {
        LocalDataBase::Instance().SetHadGetChargeGift(c.claimedGroup);
        LocalDataBase::Instance().SetDataNum(DataType::power, c.stamina);
        EXPECT_EQ(FirstClosedGate(c.level), c.gate) << "level " << c.level << ", stamina " << c.stamina;
    }
}

TEST_F(RoadTest, TheTenthLevelWaitsForItsGiftToBeClaimed) {
    WriteLevels(11);
    ArriveAt(10, 3, 9);
    // The way to the gift page costs nothing, so 9 still stands. Starting takes three, so the 12
    // at the end means that the gift brought six.
    Play(R"(tap Level/10
            tap Dialog/Start
            expect page SuperGiftPage
            expect pref DataNumpower 9
            tap SuperGiftPage/Dialog/Claim
            expect page CopyBeforeController
            tap Dialog/Start
            until root game
            expect level 10
            expect pref DataNumpower 12)");
}

TEST_F(RoadTest, ShortStaminaLeadsToTheShopAndThreePointsStartALevelOnce) {
    WriteLevels(2);
    ArriveAt(1, 0, 2);
    // With 2 points the start is one short, and turning down the first offer leads on to the shop.
    // After the skip of 481 one point has come back, which is just enough.
    Play(R"(tap Level/1
            tap Dialog/Start
            tap Tilibuzufenxiang/Dialog/Cancel
            until tappable Tilibuzugoumai/Dialog/Ok
            tap Tilibuzugoumai/Dialog/Ok
            expect page ShopController
            wait 1
            tap ShopController/Dialog/Close
            until tappable Dialog/Start
            expect pref DataNumpower 2
            skip 481
            wait 0.1
            expect pref DataNumpower 3)");
    // While the stamina flies, neither button does anything.
    Play(R"(tap Dialog/Start
            tap Dialog/Start
            tap CopyBeforeController/Dialog/Close
            expect page CopyBeforeController
            expect box ""
            until root game
            expect pref DataNumpower 0)");
}

TEST_F(RoadTest, TheStarGateOpensForDiamonds) {
    WriteLevels(3, {{3, {{Row::ID_OPENEDLIMITED, "5"}}}});
    ArriveAt(3, 1, 15, 67);
    // Two earlier levels with one star each give 2 of 5, so three are missing. Unlocking costs 68
    // diamonds: with 67 it is refused and nothing is taken, with 68 it leaves 0. The stamina stays
    // at 15 until the level itself is started.
    Play(R"(expect sprite Level/3/Icon levebutonsuo
            tap Level/3
            tap Dialog/Start
            expect text EnoughPage/Dialog/Stars/Count 2/5
            expect text EnoughPage/Dialog/Words ~3
            tap Dialog/Unlock
            expect box 观看完整广告可获取50钻石
            tap onebuttonbox/Dialog/Close
            expect pref DataNumzhuanshi 67
            pref DataNumzhuanshi 68
            until tappable Dialog/Unlock
            tap Dialog/Unlock
            expect pref DataNumzhuanshi 0
            expect pref "copy buy unlock3" 1
            expect pref DataNumpower 15
            expect sprite Level/3/Icon roulette_btn_spin
            tap Dialog/Start
            until root game)");
}

TEST_F(RoadTest, TheStarGateOpensForStarsWonInAReplay) {
    WriteLevels(4, {{4, {{Row::ID_OPENEDLIMITED, "6"}}}});
    ArriveAt(4, 1);
    LocalDataBase::SetCopyStar(1, 3);
    // Level 4 wants 6 stars, and the save has 3 + 1 + 1 = 5. Level 1 already has all its stars and
    // level 4 is not yet won, so the page offers neither for a replay.
    Play(R"(tap Level/4
            tap Dialog/Start
            tap Dialog/Earn
            expect page CopyAllStarPage
            expect hidden Levels/1
            expect hidden Levels/4
            tap Levels/2
            tap CopyBeforeController/Dialog/Close
            tap Levels/3
            expect visible Stars/1/Lit
            expect hidden Stars/2/Lit)");
    // The replay of level 3 has to beat its one star, since the sixth star is what opens level 4.
    StartAndWin();
    Play(R"(tap VictoryController/Dialog/Next
            until page CopyBeforeController
            tap Dialog/Start
            until root game
            expect level 4)");
}

}  // namespace
}  // namespace lumaloo
