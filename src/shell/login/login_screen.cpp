/*
 * Takes the player from the agreement box to a running game. The login button checks the channel
 * and asks for permissions; the answer comes back as a message, which either opens WeChat or
 * starts the login chain directly, and WeChat's own answer starts the same chain. After a
 * successful LogIn the game load and AfterLogin run side by side. Three members keep this in
 * order: chain_ allows one login at a time, signedIn_ turns away late messages, and gameLoad_ lets
 * the game load start once. SetLoginBack clears the first two but leaves the load alone.
 */
#include "shell/login/login_screen.hpp"

#include "api/calls/config.hpp"
#include "engine/core/clock.hpp"
#include "engine/files/preferences.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/text/language_manager.hpp"
#include "native/bridge/activity_bridge.hpp"
#include "native/bridge/login_state.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "shell/login/login_chain.hpp"
#include "shell/update/update_panel.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/progress_bar.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kFirstRunKey = "first";
constexpr int kPermissionGranted = 2;
constexpr int kPermissionRefused = 4;
constexpr double kBarSeconds = 7;
constexpr double kBarSecondsInEditor = 4;
/// Above the pages and the guide: a level that goes on beneath the login must not reach through it.
constexpr int kDepthWhenSentBack = 1600;

void Tell(std::string notice) {
    BoxManager::Instance().ShowPopupMessage(std::move(notice));
}

void ApplyFirstRunDefaults() {
    Preferences& preferences = Preferences::Instance();
    // A key that was never stored reads 0. Marking it at once means that later starts keep the
    // power and the language the player has by then.
    if (preferences.GetInt(kFirstRunKey) != 0) return;
    preferences.SetInt(kFirstRunKey, 1);
    LocalDataBase::Instance().SetDataNum(DataType::power, LocalDataBase::maxPower);
    LanguageManger::GetMe().ExchangeLanguage(LanguageType::LANGUAGE_CHINESE);
}

}  // namespace

// Has to run before OnCreate, which already uses the buttons, the bar and the toggle.
void LoginController::Bind(Binder& bind) {
    bind.Field("loginButton", loginButton_);
    bind.Field("quickButton", quickButton_);
    bind.Field("sceneLoading", sceneLoading_);
    bind.Field("toggle", toggle_);
    bind.Field("texturesOfPage", texturesOfPage_);
    bind.Value("atlasOgPage", atlasOgPage_);
    bind.Handler("OnLoginBtn", this, &LoginController::OnLoginBtn);
    bind.Handler("OpenXieYi", [](SceneObject&) { AndroidVantorTools::Instance().OpenYongHuXieYi(); });
    bind.Handler("OpenYinSi", [](SceneObject&) { AndroidVantorTools::Instance().OpenYinSiXieYi(); });
}

void LoginController::OnCreate() {
    ResetScreen();
    EventMsgMgr::RegisterEvent(MessageKey::kSetToggleCallBack, {this, &LoginController::SetToggleCallBack});
    // A tick travels over the message bus to SetToggleCallBack and on to ToggleSelect, so another
    // sender of the same message can start the permission check too.
    toggle_->onChange.Connect([](bool on) { EventMsgMgr::SendEvent(MessageKey::kSetToggleCallBack, {on}); });

    JavaMessages& messages = JavaMessages::Instance();
    messages.Listen(*this, "AndroidCallVantorCallBack",
                    [this](const std::string& code) { AndroidCallVantorCallBack(code); });
    messages.Listen(*this, "AndroidCallVantorCallBackByWXLogin",
                    [this](const std::string& code) { AndroidCallVantorCallBackByWXLogin(code); });
}

void LoginController::OnFirstFrame() {
    ApplyFirstRunDefaults();
    quickButton_->SetActive(false);
}

void LoginController::TickAgreement() {
    toggle_->SetValue(true);
}

void LoginController::SetToggleCallBack(const EventArgs& arguments) {
    ToggleSelect(arguments.Get<bool>(0));
}

void LoginController::ToggleSelect(bool ticked) {
    // Taking the tick away starts nothing and does not undo a check already begun.
    if (ticked) StartRoutine(InitAndroidSetting());
}

Task<> LoginController::InitAndroidSetting() {
    co_await NextFrame();
    AndroidVantorPlayer::Instance().CheckPermissions(false);
}

Task<> LoginController::OnLoginBtn() {
    if (!toggle_->Value()) co_return Tell("请勾选用户协议和隐私政策！");
    // Hides the button before the first wait, so it cannot be pressed again while the channel is
    // being asked about.
    ShowBusy();
    if (!co_await ChannelAllowsLogin()) co_return ResetScreen();
    // On Android this function ends here, and the login goes on in AndroidCallVantorCallBack when
    // the answer arrives. The editor supplies the granted answer itself.
    if (OnAndroid()) AndroidVantorPlayer::Instance().CheckPermissions(true);
    if (InEditor()) AndroidCallVantorCallBack(std::to_string(kPermissionGranted));
}

/// When it does not, the player has been told why.
Task<bool> LoginController::ChannelAllowsLogin() {
    co_await Until([] { return !LoginState::Instance().serverStarting; });
    // A reference on purpose: the request below fills this very object, and the switches are read
    // through it afterwards. A copy would still be empty then.
    const Maybe<ChannelInfo>& channel = GameData::Instance().chanelInfo;
    // This one is a copy, taken before the request, so that a box opened by the request can be
    // told from one that was already there.
    const Ref<SceneObject> earlierBox = BoxManager::Instance().topFrame;
    if (!channel && !co_await HttpHelper::GetChannelInfo()) {
        // The request speaks of maintenance and of updates, but not of a server that is out of reach.
        const Ref<SceneObject>& box = BoxManager::Instance().topFrame;
        // The notice appears if no box is on top or the top one is the earlier one, and the update
        // panel is closed. Otherwise the player has already been given a reason.
        if ((!box || box == earlierBox) && !UpdatePanel::Instance().Showing()) Tell(kNoAnswerNotice);
        co_return false;
    }
    if (channel->is_login_switch == 0) {
        Tell("当前版本无法登陆，请联系客服！");
        co_return false;
    }
    if (channel->is_wechat_switch == 0) {
        Tell("当前版本无法使用微信登陆，请联系客服！");
        co_return false;
    }
    co_return true;
}

void LoginController::AndroidCallVantorCallBack(const std::string& code) {
    // Permission answers can arrive late or twice; without this, one could open WeChat again in
    // the middle of a login or after it.
    if (chain_.Running() || signedIn_) return;
    // Text that is not a number gives an empty optional, which equals neither code and is dropped
    // below like any other unknown answer.
    const std::optional<int> answer = ParseInt(code);
    if (answer == kPermissionRefused) return ResetScreen();
    if (answer != kPermissionGranted) return;
    // WeChat is needed when no token is stored. With a token the chain starts with an empty code,
    // for which LogIn leaves out the WeChat step.
    if (OnAndroid() && GameData::GetJwt().empty()) return AndroidVantorPlayer::Instance().WXLogin();
    AndroidCallVantorCallBackByWXLogin("");
}

void LoginController::AndroidCallVantorCallBackByWXLogin(std::string wxCode) {
    // The guard is repeated because WeChat's answer comes as a message of its own, some time after
    // the permission answer passed its check.
    if (!chain_.Running() && !signedIn_) chain_ = StartTask(LoginCallBack(std::move(wxCode)));
}

Task<> LoginController::LoginCallBack(std::string wxCode) {
    ShowBusy();
    loginAnimation_ = StartRoutine(LoginAnimation());
    try {
        co_await LogIn(std::move(wxCode));
    } catch (const LoginFailure& failure) {
        // Dropping the token makes the next attempt begin afresh, on Android with WeChat, rather
        // than fail again with the same token.
        GameData::DeleteJwt();
        Tell(failure.what());
        co_return ResetScreen();
    }
    // Set before AfterLogin, which tests it between its requests. AfterLogin is awaited inside
    // chain_, so chain_ counts as running until the rewards are ready, and stopping it ends that
    // work too.
    signedIn_ = true;
    OnStartBtn();
    co_await AfterLogin();
}

void LoginController::OnStartBtn() {
    ShowBusy();
    // A second login finds the load running or done and leaves it.
    if (gameLoad_ != GameLoad::NotStarted) return;
    gameLoad_ = GameLoad::Running;
    // Runs on the SceneManager and not within chain_, so a player who is sent back does not
    // interrupt the building of the map.
    SceneManager::Instance().StartRoutine(_OnStart());
}

void LoginController::SetLoginBack() {
    // Stopped first, so that no step of the old login can change the state that is reset below.
    // With signedIn_ cleared as well, the callbacks accept a new login.
    chain_.Stop();
    signedIn_ = false;
    ResetScreen();
    Object().depth = kDepthWhenSentBack;
    Object().SetActive(true);

    LoginState& state = LoginState::Instance();
    // LoadResource reads this when the map is finished and shows the login screen again if nobody
    // has signed in by then.
    state.isRiskBack = true;
    state.isLoginFinished = false;
    // Emitted after both flags are set, so listeners already see the state of a player who was
    // sent back.
    state.onSentBack.Emit();
    PageManager::Instance().CloseAllPage();
}

void LoginController::ShowBusy() {
    quickButton_->SetActive(false);
    loginButton_->SetActive(false);
    sceneLoading_->Object().SetActive(true);
}

void LoginController::ResetScreen() {
    // Comes before the bar is set to 0, as an animation still running would overwrite that on its
    // next frame.
    loginAnimation_.Stop();
    loginButton_->SetActive(true);
    sceneLoading_->Object().SetActive(false);
    sceneLoading_->SetValue(0);
}

// In real time, since the player may have been sent back from a paused level.
Task<> LoginController::LoginAnimation() {
    const double seconds = InEditor() ? kBarSecondsInEditor : kBarSeconds;
    const double start = Clock::Instance().RealSeconds();
    // The wait sits in the loop's step, so the bar is updated at once and then each frame until it
    // reaches 100.
    for (int percent = 0; percent < 100; co_await NextFrame()) {
        // Follows the clock and not the progress of the login: 3.5 of 7 seconds give 50. A slow
        // frame at 7.2 seconds would give 102, which the minimum holds at 100.
        percent = std::min(100, static_cast<int>((Clock::Instance().RealSeconds() - start) / seconds * 100));
        UpdateLabel(percent);
    }
}

void LoginController::UpdateLabel(int percent) {
    sceneLoading_->SetValue(static_cast<float>(percent) / 100);
}

}  // namespace lumaloo
