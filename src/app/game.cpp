#include "app/game.hpp"

#include "app/ads_wiring.hpp"
#include "app/back_end.hpp"
#include "app/login_wiring.hpp"
#include "board/components.hpp"
#include "board/cycle/eliminate_logic.hpp"
#include "device/components.hpp"
#include "device/phone.hpp"
#include "engine/core/log.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "foundation/components.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "level/components.hpp"
#include "level/hud/level_hud.hpp"
#include "native/bridge/platform.hpp"
#include "native/components.hpp"
#include "net/components.hpp"
#include "net/game_server/http/net_manager.hpp"
#include "shell/components.hpp"
#include "shell/main_screen/ui_root.hpp"
#include "shell/rewards/wheel_page.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {
namespace {

void ApplyLogSettings() {
    Log::Instance().threshold =
        Settings::Instance().Choice<LogLevel>("log.level", {"debug", "info", "warning", "error"});
}

/// Connects the signals and interfaces through which lower floors reach higher ones.
void WireFloors() {
    WireLogin();
    WireAds();
    SceneManager::Instance().onNetworkTick.Connect(
        [](float deltaSeconds) { NetManager::Instance().NetTick(deltaSeconds, 1); });
    EliminateLogic::Instance().FollowRoots(SceneManager::Instance());
    MapController::Instance().FollowRoots(SceneManager::Instance());
    UIController::Instance().info->FollowPages(PageManager::Instance());
    EleUIController::Instance().FollowRoots(SceneManager::Instance());
}

}  // namespace

void RegisterComponents() {
    RegisterFoundationComponents();
    RegisterNetComponents();
    RegisterNativeComponents();
    RegisterBoardComponents();
    RegisterLevelComponents();
    RegisterShellComponents();
    RegisterDeviceComponents();
}

void StartGame() {
    if (const std::string& dataDir = World::Current().Options().dataDir; !dataDir.empty())
        MakeFolder(dataDir);
    ApplyLogSettings();
    RegisterComponents();
    // Asked now, so that a mistyped case ends the start and not some later call.
    CurrentPlatform();
    ConnectBackEnd();
    SwitchOnPhone();
    // The scene is wired while it is still hidden, so that its first hooks find everything in place.
    SceneObject& scene = Template::Load("Roots/Main").InstantiateHidden(Scene::Instance().Root());
    WireFloors();
    ZhuanPanController::GrantOwedPrize();
    scene.SetActive(true);
}

}  // namespace lumaloo
