/*
 * Sends the account requests and keeps the token, the login answer and the wallet in GameData up
 * to date. The Ask coroutines do the work and may throw; the public functions wrap them in
 * OrFailure. The token is shared by everything that runs meanwhile, so it can change during any
 * co_await.
 */
#include "api/calls/account.hpp"

#include "api/endpoint.hpp"
#include "api/game_data.hpp"
#include "api/requests/account.hpp"
#include "foundation/boxes/box_manager.hpp"

namespace lumaloo::HttpHelper {
namespace {

constexpr Route kWalletRoute{"prv", "userInfoExtends"};
constexpr float kUpgradeNoticeSeconds = 6.5f;

/// A signature key belongs to the token that it was issued for.
Task<> AdoptToken(std::string token) {
    // The token is set first, so that the key is requested under it. If no key comes, the stored
    // one is cleared rather than left over from the previous token.
    GameData::SetJwt(std::move(token));
    if (!co_await GetSignaturekey()) GameData::Instance().s_signaturekey = {};
}

Task<Maybe<S_AutoLogin>> AskUserInfo() {
    // Copied before the wait. If the token is A here and B when the answer arrives, the answer is
    // returned but not stored.
    const std::string sentWith = GameData::GetJwt();
    const auto answer = co_await Call<S_AutoLogin>({"prv", "userInfo"}, C_AutoLogin{});
    // A new login came while the answer was on its way. The answer speaks of the old one, and must
    // neither delete nor replace the new token.
    if (GameData::GetJwt() != sentWith) co_return answer;
    // A refusal drops the token but does not overwrite s_AutoLogin, unlike AskWeChatLogin, which
    // stores its answer first.
    if (answer->code != kAnswerSuccess) {
        GameData::DeleteJwt();
        co_return answer;
    }
    // A success without its record throws before it can stand for the login.
    const std::string token = answer->data->token;
    GameData::Instance().s_AutoLogin = answer;
    // A token equal to the current one keeps its signature key, which saves a request.
    if (token.empty() || token != GameData::GetJwt()) co_await AdoptToken(token);
    co_return answer;
}

Task<Maybe<S_AutoLogin>> AskWeChatLogin(std::string wxCode) {
    constexpr Route kRoute{"prv", "wxAuthLogin", false};
    const auto answer = co_await Call<S_AutoLogin>(kRoute, C_WXLogin{.wxcode = std::move(wxCode)});
    GameData::Instance().s_AutoLogin = answer;
    if (answer->code == kAnswerSuccess) {
        GameData::SetJwt(answer->data->token);
    } else {
        GameData::DeleteJwt();
    }
    co_return answer;
}

Task<Maybe<S_UserInfoExtends>> AskWallet() {
    const auto answer = co_await Call<S_UserInfoExtends>(kWalletRoute, C_GetMoneyPacket{});
    GameData::Instance().userInfos = answer;
    co_return answer;
}

// Only kAnswerRefused ends quietly with an empty name. Any other code shows the server's message
// and then reads the level from the data.
Task<std::string> AskUpgrade() {
    const auto answer = co_await Call<TransferResponse<Upgrade>>({"user", "upgrade"}, C_Upgrade{});
    if (answer->code == kAnswerRefused) co_return "";
    BoxManager::Instance().ShowPopupMessage(answer->msg, kUpgradeNoticeSeconds);
    co_return answer->data->upgrade;
}

// Any code but kAnswerRefused passes the data on as it came, which may still be empty.
template <Record Request>
Task<Maybe<S_BindSecondaryWeChat>> AskBinding(Route route, Request request) {
    const auto answer = co_await Call<TransferResponse<S_BindSecondaryWeChat>>(route, std::move(request));
    co_return answer->code == kAnswerRefused ? std::nullopt : answer->data;
}

}  // namespace

Task<Maybe<S_AutoLogin>> GetUserInfo() {
    return OrFailure(AskUserInfo());
}

Task<Maybe<S_AutoLogin>> GetWXLogin(std::string wxCode) {
    return OrFailure(AskWeChatLogin(std::move(wxCode)));
}

Task<Maybe<S_UserInfoExtends>> GetMoneyPacketEncry() {
    return OrFailure(AskWallet());
}

// Asks the wallet's route with another request, and reports success without touching
// GameData::userInfos.
Task<bool> GetUserInfoExtends() {
    return OrFailure(CallForSuccess(kWalletRoute, UserInfoExtends{}));
}

Task<std::string> SetUpgrade() {
    return OrFailure(AskUpgrade());
}

Task<> SetaddUserPushMessage() {
    return Inform({"UserPushMessage", "addUserPushMessage"}, C_addUserPushMessage{});
}

Task<Maybe<S_BindSecondaryWeChat>> SetbindSecondWeChat(std::string wxcode) {
    return OrFailure(
        AskBinding({"Bindwx", "bindSecondaryWeChat"}, C_BindSecondWeChat{.code = std::move(wxcode)}));
}

Task<Maybe<S_BindSecondaryWeChat>> SelectBindWeChatDetail() {
    return OrFailure(AskBinding({"Bindwx", "bindWeChatDetail"}, C_SelectSecondWeChat{}));
}

// The yes or no is the success of the call itself; no data is read from the answer.
Task<bool> GetKeLingQuShuLiang() {
    return OrFailure(CallForSuccess({"Bindwx", "hasPendingTransfer"}, C_SelectSecondWeChat{}));
}

}  // namespace lumaloo::HttpHelper
