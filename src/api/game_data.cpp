/*
 * Keeps the server's answers for the screens and decides whether the login still holds. The token
 * goes through `LoginToken` and the channel through `Preferences`, while the refreshing tasks put
 * their results into the single `GameData` instance. `SetUserInfosBase` judges a fresh login
 * answer, and ends the login when `ComplaintAbout` finds a reason.
 */
#include "api/game_data.hpp"

#include <stdexcept>

#include "api/calls/account.hpp"
#include "api/calls/activity.hpp"
#include "api/calls/coins.hpp"
#include "api/calls/config.hpp"
#include "api/calls/withdrawal.hpp"
#include "engine/core/date_time.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "net/transport/login_token.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kChannelKey = "GameChannel";

/// A refusal may come without the user record; the last login still knows the number.
std::string UserIdOf(const S_AutoLogin& answer) {
    const Maybe<S_AutoLogin>& last = GameData::Instance().s_AutoLogin;
    if (answer.data) return std::to_string(answer.data->user_id);
    return last && last->data ? std::to_string(last->data->user_id) : "";
}

/// What to tell the player about this answer; empty when the account is in order.
std::string ComplaintAbout(const Maybe<S_AutoLogin>& answer) {
    // The order matters: a refusal may lack the user record, so `status` is read only after the
    // code has proved to be success.
    if (!answer) return "账号异常，请联系客服！";
    if (answer->code != kAnswerSuccess) return "UID:" + UserIdOf(*answer) + "，登陆失败，请联系客服！";
    if (answer->data->status != "normal") return "UID:" + UserIdOf(*answer) + "，账号异常，请联系客服！";
    return "";
}

/// Whether another login has taken the token since the request was sent. The answer's own refusal
/// deletes the token, and its success may bring a new one; neither makes it an answer of the past.
bool IsOfAnOldLogin(const Maybe<S_AutoLogin>& answer, const std::string& sentWith) {
    const std::string now = GameData::GetJwt();
    // Say the request went out with token A. If the token is still A or is gone, the answer
    // counts. If it is now B, only an answer that brings B itself counts; another token, or no
    // record, marks an old login.
    if (now == sentWith || now.empty()) return false;
    return !answer || !answer->data || answer->data->token != now;
}

}  // namespace

std::string GameData::GetJwt() {
    return LoginToken::Get();
}

void GameData::SetJwt(std::string token) {
    LoginToken::Set(std::move(token));
}

void GameData::DeleteJwt() {
    LoginToken::Delete();
}

std::string GameData::GetChannel() {
    return Preferences::Instance().GetString(kChannelKey);
}

void GameData::SetChannel(std::string channel) {
    Preferences::Instance().SetString(kChannelKey, std::move(channel));
}

void GameData::DeleteChannel() {
    Preferences::Instance().DeleteKey(kChannelKey);
}

Task<> GameData::GetKeFuUrl() {
    // A failed fetch leaves `kfUrl` empty, so the next call tries again.
    if (Instance().kfUrl.empty()) co_await HttpHelper::GetPnoConfig();
}

Task<> GameData::UpdateDayCount() {
    Instance().dayCount = co_await HttpHelper::GetDayCountZhuanQuanQuan();
}

Task<> GameData::AddDayCount() {
    Instance().dayCount = co_await HttpHelper::SetDayCountZhuanQuanQuan();
}

Task<> GameData::RefreshDanJu() {
    Instance().danJuList = co_await HttpHelper::GetTransferlist();
}

Task<> GameData::UpdateShareData() {
    Instance().shareData = co_await HttpHelper::GetShareImage();
}

Task<> GameData::SetUserInfos() {
    Instance().userInfos = co_await HttpHelper::GetMoneyPacketEncry();
    co_await SetUserInfosBase();
    // The coins announced are those of the login record, not of the wallet fetched above.
    Instance().onCoinsRefreshed.Emit(Instance().s_AutoLogin->data->coin);
}

Task<> GameData::SetUserInfosBase() {
    // Taken before the wait, because another login may replace the token while the request is
    // under way.
    const std::string sentWith = GetJwt();
    const Maybe<S_AutoLogin> answer = co_await HttpHelper::GetUserInfo();
    // An outdated answer is dropped before it is judged; otherwise its complaint would delete the
    // token of the newer login.
    if (IsOfAnOldLogin(answer, sentWith)) co_return;
    const std::string complaint = ComplaintAbout(answer);
    if (complaint.empty()) co_return;
    // The token goes first, so that whoever hears `onLoginLost` finds none left.
    DeleteJwt();
    BoxManager::Instance().ShowPopupMessage(complaint);
    Instance().onLoginLost.Emit();
}

std::string GameData::GetAdBanInfo(int code) {
    switch (code) {
        case 101: return "禁看Banner广告";
        case 102: return "禁看信息流广告";
        case 103: return "禁看开屏广告";
        case 104: return "禁看插屏广告";
        case 105: return "禁看激励视频广告";
        case 106: return "禁看所有广告";
        // Codes outside 101 to 106 get the general wording, which names no kind of advertisement.
        default: return "禁看广告";
    }
}

std::string GameData::GetTimeByStamp(int64_t unixSeconds) {
    // The pattern itself has a colon before the hour, giving texts such as "2024-03-05 :08:07:09".
    return DateTime::LocalFromUnixSeconds(unixSeconds).Format("yyyy-MM-dd :HH:mm:ss");
}

std::string GameData::GetTimeByStamp(std::string_view unixSeconds) {
    const std::optional<int64_t> seconds = ParseInt64(unixSeconds);
    // Throwing keeps unreadable text from being shown as some made-up date.
    if (!seconds) throw std::invalid_argument("a time stamp is not a number");
    return GetTimeByStamp(*seconds);
}

}  // namespace lumaloo
