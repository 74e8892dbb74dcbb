/*
 * Ties advertisements to events of the phone, the login and the pages. Connect subscribes to them,
 * and the handlers that must wait for the server run as routines, so the event itself returns at
 * once. Start-up prepares the kinds one after another, a loop offers interstitials by the clock,
 * and page changes show or close the strips. These automatic shows, apart from the splash, require
 * a finished login.
 */
#include "native/ads/advertising.hpp"

#include "api/calls/ads.hpp"
#include "api/game_data.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "native/ads/display_ads.hpp"
#include "native/ads/reward_ad.hpp"
#include "native/ads/welfare.hpp"
#include "native/bridge/login_state.hpp"
#include "native/bridge/tools_bridge.hpp"

namespace lumaloo {
namespace {

constexpr double kFirstVideoDelaySeconds = 1;

bool IsLoginFinished() {
    return LoginState::Instance().isLoginFinished;
}

/// A kind that cannot start does not hold up the others.
Task<> InitAlone(Task<> init, std::string name) {
    try {
        // Awaiting inside the try is what brings the task's exception here, such as the
        // MissingError of a kind without a unit. StartUp then goes on with the next kind.
        co_await std::move(init);
        Log::Debug("{}初始化成功", name);
    } catch (const std::exception& error) {
        Log::Warning("{}报错：{}", name, error.what());
    }
}

Task<> StartUp() {
    Log::Debug(
        "在回调里获取广告位，在回调里获取广告位，在回调里获取广告位，在回调里获取广告位，在回调里获取广告位");
    // Awaited before the rest, because the kinds prepared below look up their units among the
    // positions.
    co_await HttpHelper::GetAdposition();
    CSJSDK_SplashAd::Instance().ShowSplashAd(PageCodes::kSplash);
    CSJSDK_RewardAd::Instance().InitRewardAd();
    // Holds back the first video load for a second after the reward kind has been initialised.
    co_await RealSeconds(kFirstVideoDelaySeconds);
    CSJSDK_RewardAd::Instance().LoadReward();
    co_await InitAlone(CSJSDK_NativeAd::Instance().InitNativeAd(), "信息流");
    co_await InitAlone(CSJSDK_BannerAd::Instance().InitBannerAd(), "Banner");
    co_await InitAlone(CSJSDK_InterstitialFullAd::Instance().Init(), "插全屏");
}

Task<> InterstitialLoop() {
    while (true) {
        // The wait comes first, so no interstitial appears the moment the loop starts. The period
        // is read again on every round, so a changed value counts from the next wait.
        co_await Seconds(GameData::Instance().InterstitialFullAd_Loop_Time);
        if (IsLoginFinished()) Advertising::OnTimer30sTick();
    }
}

/// Shows one, unless the operator has switched its position off.
Task<> ShowAt(Ref<QueuedAd> ad, int position, std::string pageCode) {
    // The parameters are taken by value because the routine outlives its caller's arguments while
    // it waits for the server.
    std::string unit = co_await HttpHelper::GetAdpositionSigle(position);
    if (unit.empty()) co_return;
    // The phone gets the new unit before the show is requested.
    ad->Refresh(std::move(unit));
    ad->Show(std::move(pageCode));
}

void CloseStripsWithoutRoom() {
    if (!PageManager::Instance().CanShowNativeAd()) CSJSDK_NativeAd::Instance().Close();
    if (!PageManager::Instance().CanShowBannerAd()) CSJSDK_BannerAd::Instance().Close();
}

}  // namespace

void Advertising::Connect() {
    AndroidVantorTools::Instance().onAdSdkReady.Connect(*this, [this] { InitAdAll(); });
    LoginState::Instance().onFinished.Connect(*this, [this] { Start30sTimer(); });
    LoginState::Instance().onSentBack.Connect(*this, CloseStripsWithoutRoom);

    PageManager& pages = PageManager::Instance();
    pages.onPageOpened.Connect(*this, [this] { Spawn(*this, ShowAdAuto()); });
    // The class name is moved into the routine, which may still need it after the event has ended.
    pages.onPageClosed.Connect(
        *this, [this](std::string pageClass) { Spawn(*this, Closeed(std::move(pageClass))); });
    BoxManager::Instance().onWelfareAsked.Connect(*this, Welfare::PlayVideo);
}

void Advertising::InitAdAll() {
    startUp_ = Spawn(*this, StartUp());
}

void Advertising::Start30sTimer() {
    // A further login while the loop is running keeps the one loop, so interstitials do not come
    // at double the rate.
    if (!loop_.Running()) loop_ = Spawn(*this, InterstitialLoop());
}

void Advertising::OnTimer30sTick() {
    Log::Debug("30秒定时器触发：{}", DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"));
    Log::Debug("触发30秒一次的插屏");
    CSJSDK_InterstitialFullAd::Instance().Show(PageCodes::kInterstitial);
}

Task<> Advertising::ShowAdAuto() {
    if (!IsLoginFinished()) co_return;
    Log::Debug("自动判定广告");
    // What was shown for the page before would lie over this one's buttons.
    CloseStripsWithoutRoom();

    const bool feed = PageManager::Instance().CanShowNativeAd();
    if (feed) co_await ShowAt(CSJSDK_NativeAd::Instance(), AdPositions::kFeed, PageCodes::kFeed);
    Log::Debug("自动判定广告{}展示信息流", feed ? "可以" : "不能");

    // Asked only after the feed's wait is over, since the player may have changed pages meanwhile
    // and the earlier answer would be stale.
    const bool banner = PageManager::Instance().CanShowBannerAd();
    if (banner) co_await ShowAt(CSJSDK_BannerAd::Instance(), AdPositions::kBanner, PageCodes::kBanner);
    Log::Debug("自动判定广告{}展示Banner", banner ? "可以" : "不能");
}

Task<> Advertising::Closeed(std::string pageClass) {
    CloseStripsWithoutRoom();
    const PageManager& pages = PageManager::Instance();
    // No interstitial follows a page whose class name ends with "GiftPage", nor one that closes
    // onto a page with room for a feed or a banner. "DailyGiftPage", for example, ends the routine
    // here.
    if (pageClass.ends_with("GiftPage") || pages.CanShowNativeAd() || pages.CanShowBannerAd()) co_return;
    if (!IsLoginFinished()) co_return;
    co_await ShowAt(CSJSDK_InterstitialFullAd::Instance(), AdPositions::kInterstitial,
                    PageCodes::kInterstitial);
}

}  // namespace lumaloo
