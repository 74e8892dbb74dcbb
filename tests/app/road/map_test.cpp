/*
 * Scripts play the road of levels while the tests compare what is shown, saved and drawn. A test
 * writes its own level table, logs in with a chosen progress and then sends taps, waits and
 * expectations through Play. WriteLevels comes before ArriveAt, because the table must exist when
 * the game starts, and StartAndWin needs the page before a level to be open. The running game and
 * its saved prefs carry the state from one step to the next, so the lines of a script depend on
 * their order. Where a script cannot tell, the tests ask the draw list, the textures or the
 * singletons.
 */
#include <set>

#include <fmt/core.h>

#include "api/game_data.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/draw/scene_view.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "road_test.hpp"
#include "shell/main_screen/ui_root.hpp"

namespace lumaloo {
namespace {

using Names = std::set<std::string>;

// Draws the present scene into a list of its own and finds the map pages by the texture paths of
// the batches, so a page counts when it is drawn, not when it merely exists. The set folds several
// batches of one page into one name: Texture/Map/map_08 gives "08".
Names DrawnMapPages() {
    constexpr std::string_view kPrefix = "Texture/Map/map_";
    SceneView view;
    DrawList list;
    view.Refresh();
    view.Draw(list);
    Names pages;
    for (const Batch& batch : list.Batches()) {
        if (const std::string& path = batch.texture->Path(); path.starts_with(kPrefix))
            pages.insert(path.substr(kPrefix.size()));
    }
    return pages;
}

TEST_F(RoadTest, AVictoryWalksTheMarkerOnAndOpensTheNextLevel) {
    WriteLevels(3);
    ArriveAt(1);
    // The 0/3 is the single goal of the easy level, which asks for 3; with no second goal there is
    // no second row.
    Play(R"(expect hidden Level/2
            tap Level/1
            expect text Row/1/Count 0/3
            expect hidden Row/2)");
    StartAndWin();
    // The easy level's star cells are 1, 2 and 900000, so a quick win lights the second star and
    // leaves the third dark.
    Play(R"(tap VictoryController/Dialog/Next
            until visible MapController/Mask
            until page CopyBeforeController
            expect text CopyBeforeController/Dialog/Ribbon "第 2 关"
            expect visible Level/2/Marker
            expect visible Level/1/star2/Lit
            expect hidden Level/1/star3/Lit
            expect hidden Level/3)");
    // Next has already brought up the page of level 2, so no level is tapped before this.
    StartAndWin();
    // By the home button nothing opens.
    Play(R"(tap VictoryController/Dialog/Home
            wait 2
            expect visible Level/3/Marker
            expect tappable Level/3
            expect tappable Menu/Shop)");
}

TEST_F(RoadTest, AfterTheLastLevelTheMarkerStaysOnIt) {
    WriteLevels(150);
    ArriveAt(150);
    Play("tap Level/150");
    StartAndWin();
    // The table ends at 150, so Next leads to a message box instead of another level's page. The
    // restart then checks that the marker finds its place again from what was saved.
    Play(R"(tap VictoryController/Dialog/Next
            until box ~您已通关
            tap MessageTipBox/Dialog/Ok
            wait 2
            expect visible Level/150/Marker
            expect tappable Level/150
            restart
            login
            expect visible Level/150/Marker
            tap Level/150
            expect page CopyBeforeController)");
}

TEST_F(RoadTest, ARestartKeepsStarsCurrenciesAndTheStaminaClock) {
    WriteLevels(2);
    ArriveAt(1, 0, 8, 40);
    Play("tap Level/1");
    StartAndWin();
    // The two absences add up. After 330 seconds about two minutes are still missing, so a point
    // takes well over 400 seconds and 700 seconds alone would bring just one. Going from 7 to 9
    // needs the whole 1030, which shows that a login does not start the stamina clock anew.
    Play(R"(tap VictoryController/Dialog/Home
            wait 2
            expect text Stamina/Amount 7
            restart 330
            login
            expect visible Level/1/star2/Lit
            expect visible Level/2/Marker
            expect text Diamonds/Amount 40
            expect pref DataNumjinbi 66
            expect text Stamina/Amount 7
            expect text Countdown/Time ~2分
            restart 700
            login
            expect text Stamina/Amount 9
            wait 2
            expect text Countdown/Time ~7分)");
}

TEST_F(RoadTest, OnlyThePagesInViewAreDrawnAndFarOnesAreFreed) {
    WriteLevels(150);
    ArriveAt(75);
    // The extra parentheses keep the comma between the two names from splitting the macro's
    // arguments.
    EXPECT_EQ(DrawnMapPages(), (Names{"07", "08"}));
    // Holding both textures keeps the objects alive, so their revisions stay comparable after the
    // game has let go of the pages.
    const std::shared_ptr<Texture> start = Texture::Load("Texture/Map/map_08");
    const std::shared_ptr<Texture> bottom = Texture::Load("Texture/Map/map_01");
    const auto revisions = std::pair(start->Revision(), bottom->Revision());

    // Upwards the road ends in the clouds of the next page.
    Play(R"(wheel Road 100
            wait 1)");
    EXPECT_EQ(DrawnMapPages(), Names{"09"});
    EXPECT_EQ(start->Revision(), revisions.first) << "a neighbour is kept";

    // The drag begins on level 3, which is open and would show its page if the gesture were taken
    // for a tap.
    Play(R"(wheel Road -200
            wait 1
            drag Level/3 0 -100
            expect tappable Level/1)");
    EXPECT_EQ(DrawnMapPages(), Names{"01"});
    EXPECT_EQ(PageManager::Instance().CurrentPage(), nullptr) << "a drag is no tap";
    EXPECT_NE(start->Revision(), revisions.first) << "a far page is freed";

    Play(R"(tap Level/1
            tap Dialog/Start
            until root game)");
    EXPECT_NE(bottom->Revision(), revisions.second) << "the map is freed during a level";
}

TEST_F(RoadTest, ALevelOffersItsFreeDrawOnce) {
    WriteLevels(2, {{1, {{Row::ID_FREEERNIE, "1"}}}, {2, {{Row::ID_FREEERNIE, "1"}}}});
    ArriveAt(2);
    // Refusing the offer on level 1 uses it up, so the second tap goes straight to the level's
    // page. Level 2 still makes its own offer, and ChouFree reads 1 after the refusal and after
    // the acceptance alike.
    Play(R"(tap Level/1
            tap MessageBox/Dialog/Cancel
            expect page CopyBeforeController
            expect pref ChouFree 1
            tap CopyBeforeController/Dialog/Close
            tap Level/1
            expect page CopyBeforeController
            tap CopyBeforeController/Dialog/Close
            tap Level/2
            tap MessageBox/Dialog/Ok
            expect page ZhuanPanController
            expect pref ChouFree 1)");
}

TEST_F(RoadTest, EveryButtonOfTheMainScreenIsInReachAndTheBarsMakeWayForItsPage) {
    const std::pair<std::string, std::string> buttons[] = {
        {"Stamina", "ShopController"},           {"Diamonds", "ShopController"},
        {"hongbao", "TiXianController"},         {"Slide/Gifts", "ShopController"},
        {"Slide/Settings", "SettingController"}, {"Slide/Bag", "BagListController"},
        {"Slide/Stars", "CopyAllStarPage"},      {"Menu/Shop", "ShopController"},
        {"Menu/Wheel", "ZhuanPanController"},    {"Menu/RedPacket", "HongbaoChangeController"},
        {"Menu/SignIn", "SignWeekController"},   {"Menu/Profile", "WoDeController"},
    };
    WriteLevels(1);
    ArriveAt(1);
    const SceneObject& topBar = UIController::Instance().info->Object().Child("Top/TopTweenPosition");
    for (const auto& [button, page] : buttons) {
        // The half second gives the bar time to move away before its position is read.
        Play(fmt::format("tap {}\nexpect page {}\nwait 0.5", button, page));
        EXPECT_GT(topBar.position.y, 100);
        PageManager::Instance().CloseAllPage();
        // The bars have to be back before the next button is tapped.
        Play("wait 1");
    }

    GameData::Instance().chanelInfo->is_tixian_switch = 0;
    // The switch is changed after the login, so the screen must be told to apply it.
    UIController::Instance().info->SetTiXianShow();
    Play(R"(expect hidden TopTweenPosition/hongbao
            expect hidden TopTweenPosition/Label)");
}

TEST_F(RoadTest, TheTestButtonsShipClosed) {
    WriteLevels(3);
    ArriveAt(1);
    Play("expect hidden UnlockAll");
    // The file is written while the game runs; the restart in the script is what brings it into
    // effect.
    assetFolder.Write("config.txt", "gm_fun,open\n");
    Play(R"(restart
            login
            tap UnlockAll
            expect visible Level/3/star3/Lit
            tap LockAll
            expect hidden Level/2
            expect visible Level/1)");
}

}  // namespace
}  // namespace lumaloo
