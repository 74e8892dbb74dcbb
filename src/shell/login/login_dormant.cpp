// The operations of the login screen that nothing in play calls.
#include "engine/core/log.hpp"
#include "engine/draw/atlases.hpp"
#include "engine/files/settings.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "net/ciphers/revenue_cipher.hpp"
#include "shell/login/game_server_login.hpp"
#include "shell/login/login_screen.hpp"
#include "ui/widgets/picture.hpp"

namespace lumaloo {

// Returns once the request is handed over. The replies are dealt with in GameServerLogin and do
// not touch this screen's signedIn_ or chain_.
void LoginController::NetCheck() {
    GameServerLogin::SendCheckVersion();
}

Task<> LoginController::LoginServer(std::string /*wxCode*/) {
    // The co_return is what makes this body a coroutine; without it the function would have no
    // Task to return.
    co_return;
}

void LoginController::TestAesData() {
    const std::string& key = Settings::Instance().Text("editor.test_cipher_key");
    Log::Info("加密的数字为：{}", HttpHelper::EncryptByAESCorvel(key, "1024"));
}

Task<> LoginController::LoadItemAndSquareWidgets() {
    // Static, so the table lies outside the coroutine's frame and stays valid across the waits of
    // the loop.
    static constexpr std::pair<std::string_view, int> kPools[] = {{"Game/Square", 81},
                                                                  {"Game/SquareItem", 196},
                                                                  {"Game/Item", 81},
                                                                  {"Game/Score", 20},
                                                                  {"Game/EleTextEffectPref", 4},
                                                                  {"Game/texiaoyuansutexiao1", 4},
                                                                  {"Game/texiaoyuansu2", 4},
                                                                  {"Game/FlyEquipItem", 4},
                                                                  {"Game/FlyMissionItem", 10},
                                                                  {"SignRewardItem", 31},
                                                                  {"SoundObject", 5}};
    for (const auto& [name, count] : kPools) {
        WidgetBufferManager::Instance().PreLoadWidget(name, count);
        // One pool is filled per frame, which spreads the 440 widgets over eleven frames in place
        // of one long stall.
        co_await NextFrame();
    }
}

void LoginController::FailedBeginGame() {
    Log::Warning("Login failed:");
    // Goes straight to LoadResource and so passes over what _OnStart does first: waiting for the
    // scene to start up, InitCopyDatas and preloading the audio. gameLoad_ becomes Done at the end
    // of the map's load, but signedIn_ stays as it was.
    SceneManager::Instance().StartRoutine(LoadResource());
}

void LoginController::OnUnLoadAssets() const {
    // Pictures are unloaded through their references, atlases are looked up by name, as Bind
    // received them.
    for (const Ref<Picture>& picture : texturesOfPage_) picture->Unload();
    for (const std::string& atlas : atlasOgPage_) Atlases::Instance().TextureOf(atlas).Unload();
}

}  // namespace lumaloo
