/*
 * Decides when the dialogs of the start appear and remembers in Preferences what the player has
 * already seen or accepted. The agreement is settled first, once the channel's information has
 * been asked for, and its outcome also ticks the box on the login screen. The announcement and the
 * reminder are started from outside, and each compares a stored day or time with the present
 * before it asks the server.
 */
#include "shell/dialogs/start_dialogs.hpp"

#include "api/calls/account.hpp"
#include "api/calls/config.hpp"
#include "engine/core/date_time.hpp"
#include "engine/files/preferences.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "native/bridge/login_state.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "shell/login/login_screen.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kAgreedKey = "GameDialog";
constexpr std::string_view kAnnouncedDayKey = "ShowGongGao_LastDate";
constexpr std::string_view kRemindedAtKey = "CvGameTiShiTiXian";
constexpr double kReminderDelaySeconds = 1.5;
constexpr int64_t kReminderIntervalSeconds = 1200;

}  // namespace

void DailogPanel::Bind(Binder& bind) {
    bind.Field("agreement", agreement_);
    bind.Field("announcement", announcement_);
    bind.Field("announcementText", announcementText_);
    bind.Field("reminder", reminder_);
    bind.Handler("TongYiOnClick", this, &DailogPanel::TongYiOnClick);
    bind.Handler("BuTongYiOnClick", this, &DailogPanel::BuTongYiOnClick);
    bind.Handler("CloseGongGao", this, &DailogPanel::CloseGongGao);
    bind.Handler("OpenXieYi", [](SceneObject&) { AndroidVantorTools::Instance().OpenYongHuXieYi(); });
    bind.Handler("OpenYinSi", [](SceneObject&) { AndroidVantorTools::Instance().OpenYinSiXieYi(); });
}

// The request waits until the server has finished starting. Its result is not looked at here, so
// the decision about the agreement also follows an answer of failure.
Task<> DailogPanel::AskChannel() {
    co_await Until([] { return !LoginState::Instance().serverStarting; });
    co_await HttpHelper::GetChannelInfo();
    ShowDialogPanel();
}

void DailogPanel::ShowDialogPanel() {
    const bool mustAgree = Preferences::Instance().GetInt(kAgreedKey) <= 0 &&
                           AndroidVantorTools::Instance().GetConfigByAgreement() == 1;
    agreement_->SetActive(mustAgree);
    // A player who need not agree again gets the login screen's box ticked, without which the
    // login button refuses.
    if (!mustAgree) LoginController::Instance().TickAgreement();
}

void DailogPanel::TongYiOnClick() {
    Preferences::Instance().SetInt(kAgreedKey, 1);
    // The same decision is taken again: it now finds 1 under the key, hides the panel and ticks
    // the box.
    ShowDialogPanel();
}

Task<> DailogPanel::Announce() {
    Preferences& preferences = Preferences::Instance();
    std::string today = DateTime::Now().Format("yyyyMMdd");
    if (today == preferences.GetString(kAnnouncedDayKey)) co_return;
    // The day is stored before the request goes out, so a second call on that day ends at once,
    // even while the first still waits or when the text turns out to be empty.
    preferences.SetString(kAnnouncedDayKey, std::move(today));
    preferences.Save();

    co_await GameData::GetKeFuUrl();
    const std::string& text = GameData::Instance().announcement;
    if (text.empty()) co_return;
    announcementText_->SetText("[434343]" + text + "[-][000BFF]");
    announcement_->SetActive(true);
}

void DailogPanel::CloseGongGao() {
    announcement_->SetActive(false);
}

Task<> DailogPanel::Remind() {
    co_await RealSeconds(kReminderDelaySeconds);
    const int64_t now = AndroidVantorTools::GetTimeStamp();
    const int64_t last = ParseInt64(Preferences::Instance().GetString(kRemindedAtKey)).value_or(0);
    // A missing or unreadable time counts as 0 and lets the reminder through. With now at 10000, a
    // last time of 8800 still blocks and 8799 does not.
    if (last >= now - kReminderIntervalSeconds) co_return;

    const bool payoutWaits = co_await HttpHelper::GetKeLingQuShuLiang();
    // Stored whether or not a payout waits, so the interval spaces out the requests as well as the
    // dialogs.
    Preferences::Instance().SetString(kRemindedAtKey, std::to_string(now));
    if (payoutWaits) reminder_->SetActive(true);
}

}  // namespace lumaloo
