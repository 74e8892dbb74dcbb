/*
 * Shows which account is paid and binds a second one. On Android a press of `SendWxCode` opens the
 * authorisation, the code returns as a message to `BindWxCodeByFenShenCallBack`, and `SendBind`
 * passes it to the server, whose verdict `OutcomeOf` turns into texts. `Show` alone sets
 * `isBind_`, which stops further presses from getting that far. The time of the last attempt lies
 * in the preferences, so it does not depend on this panel's life.
 */
#include "shell/wallet/binding_panel.hpp"

#include <fmt/core.h>

#include "api/calls/account.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "native/bridge/activity_bridge.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "shell/wallet/held_records.hpp"
#include "shell/wallet/orders_panel.hpp"
#include "ui/widgets/grey_out.hpp"

namespace lumaloo {
namespace {

enum Payee { kLoginAccount = 1, kSecondAccount = 2 };
// The same `code` field carries both enums: 2 is the second account in the answer to `Show`, but a
// refusal in the answer to `SendBind`.
enum Verdict { kBound = 1, kAlreadyBound = 2, kTakenByAnother = 3, kSameAsLogin = 4 };

constexpr std::string_view kLastAttemptKey = "CvGameBindTiXian";
constexpr int64_t kAttemptGapSeconds = 300;
constexpr float kOpeningGreySeconds = 2, kPressGreySeconds = 3;
constexpr float kSuccessNoticeSeconds = 5, kRefusalNoticeSeconds = 6.5f;
constexpr double kReloadDelaySeconds = 1;

constexpr char kNoAnswer[] = "服务器异常，请稍后再试";
constexpr char kPayeePrefix[] = "当前收款信息昵称：";
constexpr char kUnchangedPayeePrefix[] = "当前收款微信昵称：";

struct Outcome {
    std::string payeeLine;
    std::string notice;
    float noticeSeconds = kRefusalNoticeSeconds;
};

// The first two verdicts name the account in the answer, the next two the login's, which goes on
// being paid. An unknown code gives an empty line, which blanks the payee on the panel.
Outcome OutcomeOf(const S_BindSecondaryWeChat& answer) {
    const std::string named = kPayeePrefix + answer.nickname;
    const std::string unchanged = kUnchangedPayeePrefix + HeldNickname();
    switch (answer.code) {
        case kBound: return {named, "绑定成功", kSuccessNoticeSeconds};
        case kAlreadyBound: return {named, "绑定失败，已绑收款微信"};
        case kTakenByAnother: return {unchanged, "绑定失败，指定的微信已被其他账号绑定"};
        case kSameAsLogin: return {unchanged, "指定的微信与登陆微信一致，无需绑定"};
        default: return {"", "绑定失败，请稍后再试", BoxManager::kNoticeSeconds};
    }
}

void NoteAttempt() {
    Preferences::Instance().SetString(kLastAttemptKey, std::to_string(AndroidVantorTools::GetTimeStamp()));
}

/// 0 when an attempt is allowed now. A stored time that is damaged or lies ahead would lock the player out
/// for good, and so counts as none.
int64_t SecondsToNextAttempt() {
    const int64_t now = AndroidVantorTools::GetTimeStamp();
    const int64_t last = ParseInt64(Preferences::Instance().GetString(kLastAttemptKey)).value_or(0);
    if (last < now - kAttemptGapSeconds || last > now) return 0;
    // With the last attempt at 1000, second 1100 gives 200. At second 1300 the difference is 0,
    // which would mean allowed, so it becomes 1; from 1301 on the line above lets the attempt
    // through.
    return std::max<int64_t>(1, last + kAttemptGapSeconds - now);
}

}  // namespace

void WxChangeBindPageScript::Bind(Binder& bind) {
    SubPanel::Bind(bind);
    bind.Field("bindWx", bindWx_);
    bind.Field("lxKf", lxKf_);
    bind.Handler("SendWxCode", this, &WxChangeBindPageScript::SendWxCode);
}

void WxChangeBindPageScript::OnEnable() {
    EventMsgMgr::RegisterEvent(MessageKey::kBindWxCodeByFenShen,
                               {this, &WxChangeBindPageScript::BindWxCodeByFenShenCallBack});
    StartTask(Show());
}

void WxChangeBindPageScript::OnDisable() {
    // Names the same message and handler as `OnEnable`, so that the registration made there is the
    // one taken back.
    EventMsgMgr::RemoveEvent(MessageKey::kBindWxCodeByFenShen,
                             {this, &WxChangeBindPageScript::BindWxCodeByFenShenCallBack});
}

Task<> WxChangeBindPageScript::Show() {
    StartRoutine(CoGrayForSeconds(bindWx_, kOpeningGreySeconds));
    lxKf_->SetInteractable(true);
    // Clears the line first, so that no earlier payee stays on show if the server gives no answer.
    ShowPayee("");
    const Maybe<S_BindSecondaryWeChat> answer = co_await HttpHelper::SelectBindWeChatDetail();
    if (!answer) co_return BoxManager::Instance().ShowPopupMessage(kNoAnswer);
    // Any other code leaves the line blank and `isBind_` as it was.
    if (answer->code != kLoginAccount && answer->code != kSecondAccount) co_return;
    isBind_ = answer->code == kSecondAccount;
    ShowPayee(kPayeePrefix + (isBind_ ? answer->nickname : HeldNickname()));
}

void WxChangeBindPageScript::SendWxCode() {
    // Comes before the checks, so a press that is refused greys the button too.
    StartRoutine(CoGrayForSeconds(bindWx_, kPressGreySeconds));
    BoxManager& boxes = BoxManager::Instance();
    if (isBind_) return boxes.ShowPopupMessage("已绑定收款微信，需解绑请联系客服", kRefusalNoticeSeconds);
    if (const int64_t waitSeconds = SecondsToNextAttempt())
        return boxes.ShowPopupMessage(fmt::format("操作频繁，请{}秒后操作", waitSeconds));
    // Notes no attempt yet: `SendBind` does so once a code has arrived, so an authorisation that
    // yields none starts no pause.
    if (OnAndroid()) return AndroidVantorPlayer::Instance().WXBind();
    if (InEditor()) boxes.ShowPopupMessage("PC端模拟成功");
    NoteAttempt();
}

void WxChangeBindPageScript::BindWxCodeByFenShenCallBack(const EventArgs& objs) {
    const std::string& wxCode = objs.Get<std::string>(0);
    if (wxCode.empty()) return BoxManager::Instance().ShowPopupMessage("获取微信Code失败，请稍后尝试");
    StartTask(SendBind(wxCode));
}

Task<> WxChangeBindPageScript::SendBind(std::string wxCode) {
    // Noted before the wait, so a request that fails or is refused also starts the pause.
    NoteAttempt();
    const Maybe<S_BindSecondaryWeChat> answer = co_await HttpHelper::SetbindSecondWeChat(std::move(wxCode));
    if (!answer) co_return BoxManager::Instance().ShowPopupMessage(kNoAnswer);
    const Outcome outcome = OutcomeOf(*answer);
    ShowPayee(outcome.payeeLine);
    BoxManager::Instance().ShowPopupMessage(outcome.notice, outcome.noticeSeconds);
    if (answer->code != kBound) co_return;

    co_await RealSeconds(kReloadDelaySeconds);
    // The orders are looked for below this panel's parent; without such a panel there is nothing
    // to reload.
    if (auto* orders = Object().Parent()->FirstInChildren<DanJuPanelScript>()) orders->Show(false);
}

}  // namespace lumaloo
