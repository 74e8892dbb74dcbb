// The two things that follow an accepted login, side by side: the game is loaded, and the reward
// economy is made ready. The map can be played before the second has ended.
#include "api/calls/account.hpp"
#include "api/calls/activity.hpp"
#include "api/calls/ads.hpp"
#include "api/calls/coins.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/files/preferences.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/audio/music_player.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "level/settings/switches.hpp"
#include "native/bridge/login_state.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "shell/dialogs/start_dialogs.hpp"
#include "shell/login/login_screen.hpp"
#include "shell/main_screen/ui_root.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kStartGiftKey = "initData_1";
/// Once this level is open, the level gift is offered at 5 starts in 99.
constexpr size_t kLevelGiftFromLevel = 15;
constexpr int kLevelGiftChances = 5;

void OpenFirstPages() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(kStartGiftKey, -1) != 1) {
        preferences.SetInt(kStartGiftKey, 1);
        return PageManager::Instance().OpenPage("StartGiftPage");
    }
    const std::vector<CopyDataModel>& levels = LocalDataBase::Instance().copyModels;
    if (levels.size() < kLevelGiftFromLevel || levels[kLevelGiftFromLevel - 1].star < 0) return;
    if (Random::Instance().Range(1, 100) <= kLevelGiftChances) PageManager::Instance().OpenPage("LevelPage");
}

void FetchPictures() {
    const GameData& data = GameData::Instance();
    try {
        AndroidVantorTools::Instance().SetShareImg(data.shareData->qrcode);
    } catch (const MissingError& error) {
        Log::Warning("分享ShareImg报错：{}", error.what());
    }
    AndroidVantorTools::Instance().SetKfImg(data.kfUrl);
}

}  // namespace

Task<> LoginController::_OnStart() {
    SceneManager& scene = SceneManager::Instance();
    co_await Until([&scene] { return scene.StartedUp(); });
    LocalDataBase::InitCopyDatas();
    co_await NextFrame();
    scene.StartRoutine(LoadResource());
    co_await NextFrame();
    AudioManger::Instance().PreLoadAudioResource();
}

Task<> LoginController::LoadResource() {
    co_await UIController::Instance().map->GeneroCopyItem2();
    SceneManager::Instance().LoginToUI();
    gameLoad_ = GameLoad::Done;
    // A player who was sent back while the map was being built still has to log in.
    if (LoginState::Instance().isRiskBack && !signedIn_) Object().SetActive(true);
    ApplySoundSwitches();
    DailogPanel::Instance().ShowGongGao();
    OpenFirstPages();
}

Task<> LoginController::AfterLogin() {
    GameData& data = GameData::Instance();
    co_await HttpHelper::SetaddUserPushMessage();
    AndroidVantorTools::Instance().InitAdSdk();
    co_await GameData::SetUserInfos();
    if (!signedIn_) co_return;
    UIController::Instance().info->SetTiXianShow();
    data.groupData = co_await HttpHelper::GetGroupInfo();
    if (InEditor()) co_await HttpHelper::GetAdposition();
    // After a second login there is no game load to take the screen away.
    if (gameLoad_ == GameLoad::Done) Object().SetActive(false);
    co_await GameData::UpdateShareData();
    data.shareUrl = co_await HttpHelper::GetShareLink();
    co_await GameData::GetKeFuUrl();

    LoginState::Instance().isLoginFinished = true;
    LoginState::Instance().onFinished.Emit();
    FetchPictures();
    DailogPanel::Instance().ShowTiShi();
}

}  // namespace lumaloo
