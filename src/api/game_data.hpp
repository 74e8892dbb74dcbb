#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "api/answers/account.hpp"
#include "api/answers/activity.hpp"
#include "api/answers/ads.hpp"
#include "api/answers/coins.hpp"
#include "api/answers/config.hpp"
#include "api/answers/withdrawal.hpp"
#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"
#include "net/transport/signature_key.hpp"

namespace lumaloo {

class Texture;

/// The server's last answers, for the screens that read them later. Only the token and the channel
/// outlive the program.
class GameData : public Service<GameData> {
public:
    // The login token.
    static std::string GetJwt();
    static void SetJwt(std::string token);
    static void DeleteJwt();

    // The channel code that was last seen.
    static std::string GetChannel();
    static void SetChannel(std::string channel);
    static void DeleteChannel();

    /// Fetches the app configuration, unless `kfUrl` is known already.
    static Task<> GetKeFuUrl();
    // These store what comes back, even when that is nothing.
    static Task<> UpdateDayCount();
    static Task<> AddDayCount();
    static Task<> RefreshDanJu();
    static Task<> UpdateShareData();

    /// Refreshes the wallet and the login, and announces the coins. Throws when there is no login record.
    static Task<> SetUserInfos();
    /// Refreshes the login. Unless the account is in order, the player is told and logged out.
    static Task<> SetUserInfosBase();

    /// What to tell a player who may not see advertisements of this code.
    static std::string GetAdBanInfo(int code);
    static std::string GetAdPoseTwo(int code) { return GetAdBanInfo(code); }
    /// Local time as the record lists show it. Throws for what is no time in the years 1 to 9999.
    static std::string GetTimeByStamp(int64_t unixSeconds);
    static std::string GetTimeByStamp(std::string_view unixSeconds);

    /// The player must go back to the login screen.
    Signal<> onLoginLost;
    /// The server demands a newer version, which lies at this address.
    Signal<std::string> onUpdateRequired;
    /// The coin count for the main screen to display.
    Signal<int64_t> onCoinsRefreshed;

    Maybe<S_VisitorLogin> s_login;
    /// The registration.
    Maybe<S_Rigster> result_regster;
    Maybe<S_GetSignaturekey>& s_signaturekey = SignatureKeyCache::Instance().record;
    Maybe<S_AutoLogin> s_AutoLogin;
    Maybe<AdpositionModelResponse> result_AdPos;
    /// The withdrawal options.
    Maybe<S_TiXianConfig> tiXianConfig;
    /// The wallet.
    Maybe<S_UserInfoExtends> userInfos;
    /// The withdrawal orders.
    Maybe<ZhiPiaoResponse> danJuList;
    Maybe<ChannelInfo> chanelInfo;
    Maybe<GroupData> groupData;
    Maybe<ShareDataModel> shareData;
    /// Today's rewarded videos.
    Maybe<DayCount> dayCount;
    std::string shareUrl;
    /// In seconds.
    int InterstitialFullAd_Loop_Time = kDefaultInterstitialLoopSeconds;
    /// The address of the customer-service picture.
    std::string kfUrl;
    std::string announcement;
    std::shared_ptr<Texture> shareImg;
    std::shared_ptr<Texture> kfImg;
};

}  // namespace lumaloo
