#pragma once

#include <cstdint>
#include <string>

#include "api/answers/ads.hpp"
#include "engine/routines/task.hpp"

// The bookkeeping of advertisements. A `key` is one that GetCreateAds gave; times are Unix seconds.
namespace lumaloo::HttpHelper {

/// Stores the positions in `GameData::result_AdPos`.
Task<bool> GetAdposition();
/// The stored unit id of a position that is switched on; otherwise the empty text.
Task<std::string> GetAdpositionSigle(int coding);
/// Asks for the key of one advertisement. A refusal comes without one.
Task<Maybe<CreatAdsModelResponse>> GetCreateAds(std::string adType, int isPool);

/// The display codes that are banned for this player.
Task<Maybe<TagsResponse>> GetAdcontrol();
/// Empty when advertisements may show at this display code; otherwise the notice that says why not.
Task<std::string> SelectAdControl(std::string posCode);

/// Records that an advertisement was shown.
Task<bool> SetAdrecord(std::string key, std::string ecpm, int positionCode, std::string adType,
                       int64_t startTime, std::string slotId, std::string adPlatform);
/// Reports a display advertisement's revenue. Gives the server's figure, or -1.
Task<int> LookAdsEncy(std::string key, std::string ecpm, int positionCode, std::string adType,
                      int64_t startTime, int64_t endTime, std::string slotId, std::string adPlatform);

/// A rewarded video as the phone reports it when it closes.
struct WatchedVideo {
    std::string key;
    std::string ecpm;
    /// The network's transaction id, if it gave one.
    std::string transId;
    // Unix seconds in decimal. An empty one stands for the moment that the claim is made.
    std::string showTime;
    std::string endTime;
    std::string errcode = "0";
    std::string slotId;
    std::string posCode;
    std::string sdkName;
    int isClick = 0;
    int isTransmit = 0;
    int isAward = 1;
    int isSkipAd = 1;
};

/// Claims a video's coins. Without a readable answer it tries once more, a second later.
Task<Maybe<S_JiLiShiPinReward>> GetCoinByTransID(WatchedVideo video);

}  // namespace lumaloo::HttpHelper
