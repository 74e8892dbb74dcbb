#pragma once

#include "native/ads/display_ad.hpp"

// The four display advertisements. The phone sends its messages to objects that are named after them.
namespace lumaloo {

class CSJSDK_BannerAd : public SoleComponent<CSJSDK_BannerAd, StripAd> {
public:
    static CSJSDK_BannerAd& Instance() { return FindOrCreate("CSJSDK_BannerAd"); }

    Task<> InitBannerAd() { return Init(); }

    // Nothing in play uses these.
    bool GetIsCanShowBanner() { return Forbid(); }
    void CloseForce() { Close(); }

private:
    const DisplayKind& Kind() const override;
    void OnAttach() override;
    bool IsReady() override;
    Task<> OnImpression(std::string showRecord) override;
};

/// The feed: a card above the banner.
class CSJSDK_NativeAd : public SoleComponent<CSJSDK_NativeAd, StripAd> {
public:
    static CSJSDK_NativeAd& Instance() { return FindOrCreate("CSJSDK_NativeAd"); }

    Task<> InitNativeAd() { return Init(); }
    void NativeShow(std::string pos_code) { Show(std::move(pos_code)); }

    // Nothing in play uses these.
    bool GetIsCanShowNative() { return Forbid(); }
    void SetClose() { Forbid(); }
    void NativeClose() { Close(); }

private:
    const DisplayKind& Kind() const override;
    void OnAttach() override;
    Task<> OnImpression(std::string showRecord) override;
};

/// The interstitial, which pays a little stamina and some diamonds for each show that the server accepts.
class CSJSDK_InterstitialFullAd : public SoleComponent<CSJSDK_InterstitialFullAd, QueuedAd> {
public:
    static CSJSDK_InterstitialFullAd& Instance() { return FindOrCreate("CSJSDK_InterstitialFullAd"); }

    // Nothing in play uses these.
    void Show1() {}
    void Show2() {}
    void LoopShowInterstitialFull() {}

private:
    const DisplayKind& Kind() const override;
    void OnAttach() override;
    bool IsReady() override;
    JavaValue UserIdForJava() const override { return std::to_string(UserId()); }
    Task<> OnImpression(std::string showRecord) override;
};

class CSJSDK_SplashAd : public SoleComponent<CSJSDK_SplashAd, DisplayAd> {
public:
    static CSJSDK_SplashAd& Instance() { return FindOrCreate("CSJSDK_SplashAd"); }

    void ShowSplashAd(std::string pos_code) { Show(std::move(pos_code)); }
    /// Nothing in play uses this: the splash goes by itself.
    void CloseSplashAd() { CallStatic("CloseSplashAd"); }

private:
    const DisplayKind& Kind() const override;
    bool IsReady() override { return true; }
    void ShowWithKey(std::string key, std::string pos_code) override;
};

}  // namespace lumaloo
