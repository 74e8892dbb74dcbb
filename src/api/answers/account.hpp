/*
 * Holds the shapes of the server's answers about accounts: login, registration, wallet, team level
 * and payout account. The user record is built in layers, from UserIdentity through UserStanding
 * to UserData or S_UserData, because the login and registration answers share most fields but
 * differ in the last few. Answers derived from S_Corvel_Base keep their record in a Maybe, so the
 * answer's code should be looked at before the record is opened. Upgrade and S_BindSecondaryWeChat
 * have no such base: the account calls read them as the data of a TransferResponse.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/transport/answers.hpp"

namespace lumaloo {

// The last field of UserIdentity. S_Verification is a second name for this same type, not a type
// of its own.
struct Verification {
    RECORD((int, email), (int, mobile))
};
using S_Verification = Verification;

/// The first half of the server's user record: who the player is. A usable account has the `status`
/// "normal".
struct UserIdentity {
    // `token` sits in this lowest layer, so login and registration records both carry it; the
    // login calls pass it to GameData::SetJwt. The amounts of money are texts and need parsing
    // before any arithmetic, while `score` and `level` are plain integers.
    RECORD((int, id), (int, group_id), (std::string, username), (std::string, nickname),
           (std::string, password), (std::string, keep_password), (int, is_keep), (std::string, salt),
           (std::string, email), (std::string, mobile), (std::string, avatar), (int, level), (int, gender),
           (std::string, address), (std::string, work), (std::string, record), (std::string, birthday),
           (std::string, bio), (std::string, amount), (std::string, freeze_money),
           (std::string, tixian_money), (std::string, money), (std::string, ad_money),
           (std::string, ad_amount), (std::string, withdraw_money), (std::string, withdraw_amount),
           (int, score), (std::string, commission), (int, successions), (int, maxsuccessions),
           (int64_t, prevtime), (int64_t, logintime), (std::string, loginip), (int, loginfailure),
           (std::string, joinip), (int64_t, jointime), (int64_t, createtime), (int64_t, updatetime),
           (std::string, token), (std::string, status), (Verification, verification))
};

/// What the user records of a login and of a registration have in common.
struct UserStanding : UserIdentity {
    // The base is named twice, in the struct's head and as the first argument here. Change both
    // together.
    RECORD_EXTENDING(UserIdentity, (int, istel), (int, isrz), (int, pid), (int, dtime), (int, stime),
                     (std::string, wxxopenid), (std::string, gzhopenid), (std::string, wxappopenid),
                     (std::string, unionid), (std::string, openid), (int, app_auth), (int, beans),
                     (std::string, invite), (int, register_type), (int, register_origin), (int, orgin_id),
                     (int, ad_id), (int, vs_id), (std::string, wxxopenid_bak), (int, is_auth),
                     (std::string, realname), (std::string, idcard), (std::string, phone_number),
                     (std::string, wechat_qrcode), (std::string, alipay_qrcode), (std::string, bank_info),
                     (int, vip_status), (std::string, vip_endtime), (std::string, yong_rate),
                     (std::string, yong_two_rate), (int, vip_level), (std::string, wait_money),
                     (std::string, platform), (std::string, creation_year), (int, sign_week),
                     (int, sign_nums), (int, coin_amount), (std::string, coin_exchange), (int, coin),
                     (int, invite_day), (int, record_status), (std::string, device_type), (int, channel),
                     (std::string, cat_ids), (int, user_type), (int, parent_agent), (int, is_agent),
                     (std::string, ios_user), (std::string, device_now_id), (std::string, device_id),
                     (int, is_fengxian), (std::string, other_uid), (std::string, app_version),
                     (std::string, device_platform), (std::string, device_brand), (std::string, os_version))
};

// The record inside S_AutoLogin. `user_id` and `expires_in` are int here, but text and 64-bit in
// S_UserData, so code meant for both kinds has to work on UserStanding.
struct UserData : UserStanding {
    RECORD_EXTENDING(UserStanding, (int, user_id), (int64_t, expiretime), (int, expires_in),
                     (std::string, dtime_text), (std::string, pinvite), (std::string, painvite),
                     (std::string, share_ewm_url), (int, friend_child_count), (std::string, user_type_name))
};

// Read from both the login check and the WeChat login, and kept in GameData::s_AutoLogin.
struct S_AutoLogin : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (Maybe<UserData>, data))
};

// The registration's record. It lacks the last three fields of UserData: `share_ewm_url`,
// `friend_child_count` and `user_type_name`.
struct S_UserData : UserStanding {
    RECORD_EXTENDING(UserStanding, (std::string, user_id), (int64_t, expiretime), (int64_t, expires_in),
                     (std::string, dtime_text), (std::string, pinvite), (std::string, painvite))
};

/// The answer to a registration.
struct S_Rigster : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (Maybe<S_UserData>, data))
};

/// The wallet. Money is in yuan.
struct UserExt {
    // The float amounts keep about seven significant digits: 1000000.01 is held as 1000000. Use
    // them for display, not for exact sums or comparisons.
    RECORD((float, child_money), (std::string, amount), (std::string, tixian_money), (int, child_count),
           (float, income), (int, coin), (std::string, money), (float, current_income),
           (float, current_money), (int, current_coin))
};

// GetMoneyPacketEncry keeps this in GameData::userInfos, and the conversion of all coins takes its
// amount from `data->coin`.
struct S_UserInfoExtends : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (Maybe<UserExt>, data))
};

/// `upgrade` is the name of the player's team level.
struct Upgrade {
    RECORD((std::string, upgrade), (std::string, money))
};

/// The server's verdict on the WeChat account that receives payouts.
struct S_BindSecondaryWeChat {
    // This `code` is separate from the one on the TransferResponse around it. AskBinding tests
    // only the outer one, so the caller has to read this one itself.
    RECORD((int, code), (std::string, msg), (std::string, nickname))
};

// Has no S_Corvel_Base and no Maybe: the user's fields and `Jwt` stand side by side at the top
// level.
struct S_VisitorLogin {
    RECORD((int64_t, UID), (std::string, CreateTime), (std::string, LastLoginTime), (int, Status),
           (std::string, WxOpenID), (std::string, NickName), (std::string, HeadImg), (int64_t, HongBao),
           (std::string, Jwt), (std::string, VantorUniID), (int, CheckVideo), (int64_t, ChannelID),
           (std::string, ChannelName), (int64_t, AgentID), (std::string, ZFBID), (int, ChannelTiXian),
           (int, UserTiXian), (int, IsWatchAd))
};

}  // namespace lumaloo
