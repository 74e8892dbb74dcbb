/*
 * Keeps rewarded videos loaded on the phone and starts one on request. Messages from the phone
 * drive it: a show or a failure leads to another load, and a close hands the video's key to
 * SettleVideo. A load first gets a key from the server and then passes it to the phone. ShowReward
 * only reports whether a video started, so whoever calls it must not take its answer as a sign
 * that the video was watched or paid.
 */
#include "native/ads/reward_ad.hpp"

#include "api/calls/ads.hpp"
#include "api/calls/coins.hpp"
#include "api/game_data.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/files/preferences.hpp"
#include "native/ads/video_settlement.hpp"
#include "native/bridge/login_state.hpp"
#include "native/bridge/platform.hpp"

namespace lumaloo {
namespace {

constexpr AdKind kRewarded{"com.adtools.RewardAd", CSJSDK_RewardAd::kAdType, {"激励"}, &DateAdNumber::reward};
constexpr int kFullStock = 2;
constexpr int kDoesNotFeedThePool = 0;
// The points whose start the server counts as the opening of a packet.
constexpr int kFirstUnpackingPoint = 2000;
constexpr int kLastUnpackingPoint = 3999;

// Gates both loading and showing, so without the flag no key is asked for and ShowReward answers
// kNotLoggedIn.
bool HasLoginRecord() {
    if (GameData::Instance().s_AutoLogin) return true;
    Log::Debug("开局配置为watch_ad=0，不做广告的Load操作");
    return false;
}

// The date is part of the key, so a new day uses another entry and nothing has to reset the old
// one.
std::string TodaysVideoCountKey() {
    return "VideoCount" + DateTime::Now().Format("yyyyMMdd");
}

}  // namespace

const AdKind& CSJSDK_RewardAd::Kind() const {
    return kRewarded;
}

void CSJSDK_RewardAd::OnAttach() {
    JavaMessages& messages = JavaMessages::Instance();
    // The key is moved into the task, which outlives this message handler.
    messages.Listen(*this, "onRewardedAdClosed",
                    [this](std::string key) { StartTask(SettleVideo(std::move(key))); });
    for (const char* method : {"onRewardedAdShow", "AndroidAddLoadVideo"})
        messages.Listen(*this, method, [this](std::string) { LoadReward(); });
    for (const char* method : {"onVideoError", "onRewardedAdShowFail"})
        messages.Listen(*this, method, [this](std::string key) { ReplaceFailedVideo(std::move(key)); });
    Ignore({"onRewardVideoCached", "onRewardVideoAdLoad", "onRewardVideoLoadFail"});
}

void CSJSDK_RewardAd::InitRewardAd() {
    if (!OnAndroid()) return;
    const std::string unit = FindUnit();
    if (unit.empty()) {
        Log::Warning("当前广告位为null");
        return;
    }
    Call("InitRewardAd", {unit, std::to_string(UserId())});
}

Task<> CSJSDK_RewardAd::Load() {
    // The tests run from left to right, so off Android the phone is never asked for its count.
    // With one video loaded the load goes on, with two it stops.
    if (!OnAndroid() || !HasLoginRecord() || LoadedCount() >= kFullStock) co_return;
    const auto key = co_await HttpHelper::GetCreateAds(AdType(), kDoesNotFeedThePool);
    if (!key) co_return;
    // Only a success reaches the phone. A refusal shows the server's message, and any other code
    // is treated as a lost login.
    if (key->code == kAnswerSuccess) {
        Call("LoadReward", {key->data});
    } else if (key->code == kAnswerRefused) {
        Log::Debug("没有取到服务器的key");
        Tell(key->msg);
    } else {
        LoseLogin(key->code, key->msg);
    }
}

void CSJSDK_RewardAd::ReplaceFailedVideo(std::string key) {
    // The failed video is deleted first, because Load looks at the phone's count to decide whether
    // there is room for another.
    Call("DeleteErrorReward", {std::move(key)});
    LoadReward();
}

// The checks go from login to stock, so an empty stock is reported, and a load started, only for a
// player who is logged in.
Task<int> CSJSDK_RewardAd::ShowReward(int videoPoint, int reward, std::string pos_code) {
    if (!LoginState::Instance().isLoginFinished) co_return kNotLoggedIn;
    Log::Debug("视频点5：{}", videoPoint);
    if (!HasLoginRecord()) co_return kNotLoggedIn;
    if (LoadedCount() <= 0) {
        // Nothing else follows a load that failed, and the player is about to be asked to try again.
        LoadReward();
        co_return kNoneLoaded;
    }
    const auto code = static_cast<int>(
        Call("ShowReward", {std::to_string(videoPoint), reward, std::move(pos_code)}).Integer());
    Log::Debug("视频点7：{}", videoPoint);
    Log::Debug("视频点7.1：{}", code);
    // Both ends belong to the range: a started video of point 2000 or 3999 makes this request, one
    // of point 1201 does not. The answer is not used, but the caller gets its code only after the
    // request has ended.
    if (code == kStarted && videoPoint >= kFirstUnpackingPoint && videoPoint <= kLastUnpackingPoint)
        co_await HttpHelper::GetUnpackingQuantity();
    co_return code;
}

std::string CSJSDK_RewardAd::GetCusValueByKey(std::string key, std::string name) {
    return Call("GetCusValueByKey", {std::move(key), std::move(name)}).Text();
}

bool CSJSDK_RewardAd::SetId(std::string key, std::string id) {
    return Call("SetId", {std::move(key), std::move(id)}, false).Flag();
}

void CSJSDK_RewardAd::SetVideoCount(int videos) {
    // Adds to the stored count instead of replacing it: with 3 stored, an argument of 2 leaves 5.
    Preferences::Instance().SetInt(TodaysVideoCountKey(), GetVideoCount() + videos);
}

int CSJSDK_RewardAd::GetVideoCount() {
    return Preferences::Instance().GetInt(TodaysVideoCountKey());
}

// A null dictionary and a missing key both give an empty string, so the caller cannot tell them
// from an empty value.
std::string CSJSDK_RewardAd::GetDicValue(const StringMap<std::string>* dictionary, std::string_view key) {
    if (!dictionary) return "";
    for (const auto& [name, value] : *dictionary) Log::Debug("{}: {}", name, value);
    const auto found = dictionary->find(key);
    return found == dictionary->end() ? "" : found->second;
}

VideoPointMgr::VideoPoint CSJSDK_RewardAd::GetVideoPointString(int point) {
    // Combo points are looked up first, so they win over the cases below.
    if (VideoPointMgr::IsComboPoint(point)) return VideoPointMgr::GetVideoPointString(point);
    switch (point) {
        case 1001: return {"qipao", true};
        case 1003: return {"clearance", true};
        case 1005: return {"xingyun", true};
        case 1006: return {"tili", false};
        case 1007: return {"day_sign_hb", true};
        case 1009:
        case 1019: return {"qianbaotixian", false};
        case 1010: return {"jinyuanbaotixian", false};
        case 1011: return {"jinyuanbao", false};
        // These points share their name with 1102 but not the second value, so the name alone does
        // not identify the entry.
        case 1014:
        case 1015:
        case 1016: return {"renwuhongbao", true};
        case 1101: return {"xingyun_supplement", false};
        case 1102: return {"renwuhongbao", false};
        case 1201: return {"jiangli", true};
        case 3006: return {"gameProp1", false};
        case 3007: return {"gameProp2", false};
        case 3008: return {"gameProp3", false};
        default: return {"zaixian", true};
    }
}

}  // namespace lumaloo
