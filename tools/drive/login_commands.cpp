/*
 * Registers `login` and `clipboard`, and brings the game from its start to the bare map as a
 * player would. The login is a loop rather than a fixed sequence: it lets things settle, taps away
 * whatever is in front, and presses the login button once when nothing else is left to tap. It
 * ends when no login, advertisement, reminder or page remains.
 */
#include "device/ads/ad_network.hpp"
#include "device/desktop/desktop.hpp"
#include "drive/commands.hpp"
#include "drive/finger.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "native/ads/advertising.hpp"
#include "native/bridge/login_state.hpp"
#include "shell/dialogs/start_dialogs.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {
namespace {

constexpr double kSettleSeconds = 0.3;
constexpr int kMostSteps = 200;
constexpr std::string_view kLoginButton = "Login/Buttons/LoginButton";

bool TapIfThere(Driver& driver, std::string_view path) {
    if (!CanTap(path)) return false;
    Tap(driver, path);
    return true;
}

/// Taps whatever stands in the way. False when there is nothing to tap now.
bool TapOn(Driver& driver) {
    // At most one thing is tapped per call. The caller then waits and looks again, since a tap can
    // bring up something new.
    for (const std::string_view path : {"Sheet/Card/Confirm", "SplashAd/Skip", "Panel/Dialog/Agree",
                                        "Panel3/Dialog/Ok", "Panel2/Dialog/Ok"}) {
        if (TapIfThere(driver, path)) return true;
    }
    const Page* page = PageManager::Instance().CurrentPage();
    return page && TapIfThere(driver, page->Object().name + "/Dialog/Close");
}

// Being logged in is not enough, since start-up advertisements, reminders and first pages can
// still cover the map.
bool Arrived() {
    return LoginState::Instance().isLoginFinished && !SceneManager::Instance().Login->Active() &&
           !Advertising::Instance().IsStartingUp() && !AdNetwork::Instance().FullScreenFormat() &&
           !DailogPanel::Instance().Reminding() && !PageManager::Instance().CurrentPage() &&
           VisibleObjects("DailogPanel/Panel2").empty() && VisibleObjects("DailogPanel/Panel3").empty();
}

}  // namespace

void LogInByTaps(Driver& driver) {
    bool pressed = false;
    for (int steps = 0; !Arrived(); ++steps) {
        // 200 rounds of 0.3 seconds, at least a minute of simulated time.
        if (steps == kMostSteps) throw DriveError("the login does not reach the map");
        driver.Wait(kSettleSeconds);
        // Obstacles go first. When neither they nor the login button can be tapped, something is
        // still loading or moving, and the next round looks again.
        if (TapOn(driver) || !CanTap(kLoginButton)) continue;
        // If the button can be reached again after it was pressed, the login has not gone through,
        // and the open box may say why.
        if (pressed) throw DriveError("the login failed: " + BoxManager::Instance().OpenText());
        // The toggle is tapped only while it is off, because a tap on one that is on would turn it
        // off.
        if (!VisibleObjects("sprite/Toggle1").at(0)->Get<Toggle>().Value()) Tap(driver, "sprite/Toggle1");
        Tap(driver, kLoginButton);
        pressed = true;
    }
    // After a first page, the bars of the main screen are still sliding back.
    if (!CanTap("Menu/Shop")) driver.Wait(kSettleSeconds);
}

void AddLoginCommands(Driver& driver) {
    driver.AddCommand("login", [&driver](const Driver::Arguments&) {
        LogInByTaps(driver);
        return Json(Json::Object{{"user", GameData::Instance().s_AutoLogin->data->user_id}});
    });
    // Without an argument it only reads. Either way the answer is the text that the clipboard
    // holds afterwards.
    driver.AddCommand("clipboard [TEXT]", [](const Driver::Arguments& arguments) {
        std::string& clipboard = PretendDesktop::Instance().clipboard;
        if (!arguments.empty()) clipboard = arguments[0];
        return Json(Json::Object{{"text", clipboard}});
    });
}

}  // namespace lumaloo
