/*
 * Supplies what sets the four display advertisements apart: their descriptors, the phone messages
 * they ignore, their readiness tests and what follows an impression. OnAttach runs the base
 * class's version first and then adds the ignored messages. OnImpression waits for the show to be
 * reported and only then acts on it: the banner and the feed close if the page no longer allows
 * them, and the interstitial may pay a grant. The splash defines no impression step here and
 * passes its key straight to the phone.
 */
#include "native/ads/display_ads.hpp"

#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/pages/page_manager.hpp"
#include "native/ads/local_grant.hpp"
#include "native/bridge/login_state.hpp"

namespace lumaloo {
namespace {

constexpr DisplayKind kBanner{
    {"com.adtools.BannerAd", "Banner广告", {"Banner", "banner"}, &DateAdNumber::banner},
    "ShowBanner",
    "Banner",
    "InitBannerAdadData为null"};
constexpr DisplayKind kFeed{{"com.adtools.NativeAd", "信息流广告", {"信息流"}, &DateAdNumber::feed},
                            "ShowNativeAd",
                            "信息流",
                            "adData为null"};
constexpr DisplayKind kInterstitial{
    {"com.adtools.InterstitialFullAd", "插全屏广告", {"插全屏", "插屏"}, &DateAdNumber::fullscreen},
    "Show",
    "插屏",
    "InterstitialFullAdadData为null",
    true};
// Unlike the other three, the splash names no DateAdNumber field.
constexpr DisplayKind kSplash{{"com.adtools.SplashAd", "开屏广告", {"开屏"}}, "ShowSplash", "开屏", "", true};

constexpr double kFeedCheckDelaySeconds = 0.5;

}  // namespace

const DisplayKind& CSJSDK_BannerAd::Kind() const {
    return kBanner;
}

void CSJSDK_BannerAd::OnAttach() {
    StripAd::OnAttach();
    Ignore({"onShowSuccess", "onAdClosedCallBack"});
}

bool CSJSDK_BannerAd::IsReady() {
    if (!StripAd::IsReady()) return false;
    if (GetAdCount() > 0) return true;
    // An empty stock starts a load and still answers false, so this request shows nothing and a
    // later one can find the banner.
    Load();
    return false;
}

// The player may have left the page while the server was being asked.
Task<> CSJSDK_BannerAd::OnImpression(std::string showRecord) {
    co_await Report(std::move(showRecord));
    if (PageManager::Instance().CanShowBannerAd()) co_return;
    Close();
    Log::Debug("回调显示不能展示Banner");
}

const DisplayKind& CSJSDK_NativeAd::Kind() const {
    return kFeed;
}

void CSJSDK_NativeAd::OnAttach() {
    StripAd::OnAttach();
    Ignore({"CloseNativeCallBack", "onRenderSuccess"});
}

Task<> CSJSDK_NativeAd::OnImpression(std::string showRecord) {
    co_await Report(std::move(showRecord));
    // The page is asked half a second after the report has ended, so a page change within that
    // time still closes the feed.
    co_await RealSeconds(kFeedCheckDelaySeconds);
    if (PageManager::Instance().CanShowNativeAd()) co_return;
    Close();
    Log::Debug("回调显示不能展示信息流");
}

const DisplayKind& CSJSDK_InterstitialFullAd::Kind() const {
    return kInterstitial;
}

void CSJSDK_InterstitialFullAd::OnAttach() {
    QueuedAd::OnAttach();
    Ignore({"onInterstitialFullClosed"});
}

bool CSJSDK_InterstitialFullAd::IsReady() {
    // Login is tested first, so before it neither the queue nor the phone's count is consulted.
    if (!LoginState::Instance().isLoginFinished || !QueuedAd::IsReady()) return false;
    const int loaded = GetAdCount();
    Log::Debug("插全屏的数量为{}", loaded);
    return loaded > 0;
}

Task<> CSJSDK_InterstitialFullAd::OnImpression(std::string showRecord) {
    // Done before the first wait, so it holds even when the report brings no answer.
    SetVideoPlayLastTime();
    const Maybe<bool> accepted = co_await Report(std::move(showRecord));
    // The report has three outcomes: no answer ends here, a refusal skips the grant but still
    // refreshes the user's data, and an acceptance does both.
    if (!accepted) co_return;
    if (*accepted) kInterstitialGrant.Give();
    StartTask(GameData::SetUserInfos());
}

const DisplayKind& CSJSDK_SplashAd::Kind() const {
    return kSplash;
}

void CSJSDK_SplashAd::ShowWithKey(std::string key, std::string pos_code) {
    Log::Debug("Show开屏广告");
    const std::string unit = FindUnit();
    if (!unit.empty()) CallStatic(kSplash.showMethod, {unit, std::move(key), std::move(pos_code)});
}

}  // namespace lumaloo
