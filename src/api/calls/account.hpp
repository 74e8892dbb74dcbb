#pragma once

#include <string>

#include "api/answers/account.hpp"
#include "engine/routines/task.hpp"

// Who the player is, and what the account holds.
namespace lumaloo::HttpHelper {

/// Checks the login. Success stores the answer and its token; a refusal deletes the token and is returned.
/// An answer that comes after another login has taken the token changes nothing.
Task<Maybe<S_AutoLogin>> GetUserInfo();
/// Trades a WeChat authorisation code for a token. The answer is stored whatever it says.
Task<Maybe<S_AutoLogin>> GetWXLogin(std::string wxCode);

/// The wallet, which is also stored in `GameData::userInfos`.
Task<Maybe<S_UserInfoExtends>> GetMoneyPacketEncry();
Task<bool> GetUserInfoExtends();

/// Asks for a higher team level, shows what the server says to that, and gives the level's name.
Task<std::string> SetUpgrade();
Task<> SetaddUserPushMessage();

/// Binds a second WeChat account for payouts. Nothing on a refusal.
Task<Maybe<S_BindSecondaryWeChat>> SetbindSecondWeChat(std::string wxcode);
Task<Maybe<S_BindSecondaryWeChat>> SelectBindWeChatDetail();
/// Whether a payout waits to be claimed.
Task<bool> GetKeLingQuShuLiang();

}  // namespace lumaloo::HttpHelper
