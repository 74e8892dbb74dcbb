#pragma once

#include <string>

#include "engine/core/string_map.hpp"
#include "native/ads/ad_controller.hpp"
#include "native/store/video_points.hpp"

namespace lumaloo {

/// The rewarded video: keeps the phone's stock filled, shows one when a reward flow asks, and has it
/// settled when it closes. Buttons go through `Welfare`, which holds the gates.
class CSJSDK_RewardAd : public SoleComponent<CSJSDK_RewardAd, AdController> {
public:
    static constexpr std::string_view kAdType = "激励视频广告";

    // What `ShowReward` answers. The phone may add others, which all mean that nothing started.
    static constexpr int kStarted = 1;
    static constexpr int kNoneLoaded = -1;
    static constexpr int kNotLoggedIn = -2;

    static CSJSDK_RewardAd& Instance() { return FindOrCreate("CSJSDK_RewardAd"); }

    void InitRewardAd();
    void RefreshRewardAd(std::string adUnitId) { Call("RefreshRewardAd", {std::move(adUnitId)}); }
    /// Loads one more video, unless two are in stock.
    void LoadReward() { StartTask(Load()); }
    /// Neither starts the cool-down nor pays anything.
    Task<int> ShowReward(int videoPoint, int reward, std::string pos_code);
    /// One of the values that the phone keeps of a video.
    std::string GetCusValueByKey(std::string key, std::string name);

    // Nothing in play uses these.
    bool SetId(std::string key, std::string id);
    bool CloseVideo(std::string_view /*key*/) { return false; }
    /// Adds to today's count on this device.
    static void SetVideoCount(int videos);
    static int GetVideoCount();
    static std::string GetDicValue(const StringMap<std::string>* dictionary, std::string_view key);
    static VideoPointMgr::VideoPoint GetVideoPointString(int point);

private:
    const AdKind& Kind() const override;
    void OnAttach() override;
    Task<> Load();
    void ReplaceFailedVideo(std::string key);
    int LoadedCount() { return Count("GetSuccLoadVideoCount"); }
};

}  // namespace lumaloo
