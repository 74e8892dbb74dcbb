#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace lumaloo {

class EventArgs;
class Picture;
class ProgressBar;
class Toggle;

/// The login screen, and the road from its button to the level map (docs/login.md). How far the login
/// has come is told by `LoginState`.
class LoginController : public SoleComponent<LoginController> {
public:
    Task<> OnLoginBtn();
    /// The phone's answer to the permission check: "2" goes on, "4" gives up.
    void AndroidCallVantorCallBack(const std::string& code);
    /// Starts the login chain, unless one is under way. An empty code skips the WeChat login.
    void AndroidCallVantorCallBackByWXLogin(std::string wxCode);
    /// Puts the login screen over the game, which stays loaded beneath it.
    void SetLoginBack();
    /// Ticks the agreement's box, as a tap would.
    void TickAgreement();

    void Bind(Binder& bind) override;

    // Nothing in play uses these (login_dormant.cpp).
    static void NetCheck();
    static Task<> LoginServer(std::string wxCode);
    static void SetAllAdInit() {}
    static void TestAesData();
    static Task<> LoadItemAndSquareWidgets();
    void FailedBeginGame();
    void OnUnLoadAssets() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetToggleCallBack(const EventArgs& arguments);
    void ToggleSelect(bool ticked);
    Task<> InitAndroidSetting();
    Task<bool> ChannelAllowsLogin();

    void ShowBusy();
    void ResetScreen();
    Task<> LoginAnimation();
    void UpdateLabel(int percent);

    Task<> LoginCallBack(std::string wxCode);
    void OnStartBtn();

    // What follows an accepted login, side by side (after_login.cpp).
    Task<> AfterLogin();
    Task<> _OnStart();
    Task<> LoadResource();

    Ref<SceneObject> loginButton_;
    /// A second start button, which is never shown.
    Ref<SceneObject> quickButton_;
    Ref<ProgressBar> sceneLoading_;
    Ref<Toggle> toggle_;
    std::vector<Ref<Picture>> texturesOfPage_;
    /// The names of the atlases that only this screen uses.
    std::vector<std::string> atlasOgPage_;

    /// The login chain with the after-login chain, and the filling of the bar.
    RoutineHandle chain_;
    RoutineHandle loginAnimation_;
    /// The server has accepted the player, who has not been sent back since.
    bool signedIn_ = false;
    enum class GameLoad { NotStarted, Running, Done } gameLoad_ = GameLoad::NotStarted;
};

}  // namespace lumaloo
