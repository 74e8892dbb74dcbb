/*
 * Carries a login from an unknown device to a checked account, one awaited step after another. The
 * steps hand nothing to each other directly: the device id lies in AndroidVantorTools, the token,
 * the signature key and the account in GameData. Their order matters, since registration sends the
 * device id, and the later requests need the token that registration stored. A refused or missing
 * answer to registration, WeChat login or account reading throws a LoginFailure, which skips the
 * remaining steps.
 */
#include "shell/login/login_chain.hpp"

#include "api/calls/account.hpp"
#include "api/game_data.hpp"
#include "api/requests/account.hpp"
#include "engine/core/log.hpp"
#include "engine/core/system_info.hpp"
#include "engine/files/preferences.hpp"
#include "engine/files/settings.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "net/transport/query_string.hpp"
#include "net/transport/senders.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kDeviceIdKey = "deviceUniqueIdentifier";
constexpr char kSignaturePath[] = "pno/getsignaturekey";

/// What is not JSON, such as the page of a hotel's gateway, counts as no answer.
template <Record Answer>
Maybe<Answer> ReadAnswer(std::string_view text) {
    try {
        return ReadRecord<Answer>(text);
    } catch (const JsonError&) {
        Log::Warning("An answer of the login could not be read");
        return {};
    }
}

Task<> SettleDeviceId() {
    AndroidVantorTools& tools = AndroidVantorTools::Instance();
    // The second source is asked just when the first gives nothing. If either has an id, nothing
    // is stored here.
    if (!(co_await tools.GetOAID()).empty() || !(co_await tools.GetOAIDByOwn()).empty()) co_return;

    Preferences& preferences = Preferences::Instance();
    // The stored id wins over the system's, so the device keeps its id between starts even if the
    // system later reports another. On the first run the system's id is taken and written back.
    tools.oaid = preferences.GetString(kDeviceIdKey, SystemInfo::Instance().deviceUniqueIdentifier);
    preferences.SetString(kDeviceIdKey, tools.oaid);
    tools.SetFieldInfo("oaid", tools.oaid);
    tools.SetFieldInfo("oaidOwn", tools.oaid);
}

void UseDevelopmentToken() {
    const std::string& token = Settings::Instance().Text("editor.login_token");
    if (!token.empty()) GameData::SetJwt(token);
}

Task<> FetchSignature(Task<std::string> request) {
    // An unreadable answer leaves the key empty and does not end the login by itself.
    GameData::Instance().s_signaturekey = ReadAnswer<S_GetSignaturekey>(co_await request);
}

Task<> Register() {
    co_await FetchSignature(HttpHelper::DoPostCorvelNoToken(kSignaturePath));

    AndroidVantorTools& tools = AndroidVantorTools::Instance();
    const C_Register query{.user_invite = InviterIn(tools.GetClipboard()),
                           .device_id = tools.oaid,
                           .device_type = DevicePlatform()};
    const Maybe<S_Rigster> answer = ReadAnswer<S_Rigster>(co_await HttpHelper::DoPostCorvelNoToken(
        "account/register", ObjectExtensions::ToFullQueryString(query)));
    // Tested before the missing data, so that a refusal reaches the player in the server's own
    // words and the general notice is kept for an answer that is absent or has no content.
    if (answer && answer->code != kAnswerSuccess)
        throw LoginFailure(answer->msg + "，\r\n请联系客服或稍后尝试重新登陆！");
    if (!answer || !answer->data) throw LoginFailure(kNoAnswerNotice);

    GameData::Instance().result_regster = answer;
    // The token is stored last. A registration that fails before this leaves none, and the next
    // LogIn registers again.
    GameData::SetJwt(answer->data->token);
}

Task<> LogInWithWeChat(std::string wxCode) {
    // The answer is merely checked; the account and its new token come from ReadAccount, which
    // LogIn runs afterwards.
    const Maybe<S_AutoLogin> answer = co_await HttpHelper::GetWXLogin(std::move(wxCode));
    if (!answer) throw LoginFailure("微信登陆账号异常，请联系客服！");
    if (answer->code != kAnswerSuccess) throw LoginFailure("微信登陆失败，请重新尝试或联系客服！");
}

Task<> ReadAccount() {
    const Maybe<S_AutoLogin> answer = co_await HttpHelper::GetUserInfo();
    if (!answer) throw LoginFailure("登陆账号异常，请联系客服！");
    if (answer->code == kAnswerLoginExpired) throw LoginFailure("登陆信息已过期，请重新登陆！");
    if (answer->code != kAnswerSuccess) throw LoginFailure("登陆失败，请重新尝试或联系客服！");
    // This stands before SetJwt, so the token in the answer for an account that is not normal is
    // never stored.
    if (answer->data->status != "normal")
        throw LoginFailure(fmt::format("UID:{}，账号异常，请联系客服！", answer->data->user_id));

    GameData::Instance().s_AutoLogin = answer;
    GameData::SetJwt(answer->data->token);
}

}  // namespace

Task<> LogIn(std::string wxCode) {
    co_await SettleDeviceId();
    if (InEditor()) UseDevelopmentToken();
    // A token kept from an earlier login, or the one just set in the editor, skips the
    // registration.
    if (GameData::GetJwt().empty()) co_await Register();
    if (!wxCode.empty()) co_await LogInWithWeChat(std::move(wxCode));
    // Replaces the key that Register fetched without a token, and is the sole fetch when
    // registration was skipped.
    co_await FetchSignature(HttpHelper::DoPostCorvelHasToken(kSignaturePath));
    co_await ReadAccount();
}

std::string InviterIn(std::string_view clipboard) {
    if (!clipboard.starts_with("invite:")) return "";
    const std::string_view id = Split(clipboard, ':').at(1);
    // The trimmed text is returned, not the parsed number: "invite:42" and "invite:42:7" both give
    // "42", while "invite:0" and "invite:abc" give an empty string.
    return ParseInt64(id).value_or(0) > 0 ? std::string(Trim(id)) : "";
}

}  // namespace lumaloo
