/*
 * Settles a video that has closed. It reads the values that the phone keeps under the video's key,
 * records the show with the server and then branches on the video point. Welfare, game packet and
 * sign-in videos claim their coins by the video's values and then have them added, while pool
 * videos only open the result page. The user's data is refreshed last, so that it follows the
 * payments.
 */
#include "native/ads/video_settlement.hpp"

#include "api/calls/ads.hpp"
#include "api/calls/coins.hpp"
#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/pages/page_manager.hpp"
#include "native/ads/ad_codes.hpp"
#include "native/ads/local_grant.hpp"
#include "native/ads/reward_ad.hpp"
#include "native/bridge/login_state.hpp"

namespace lumaloo {
namespace {

using HttpHelper::WatchedVideo;

constexpr const char* kVideoCoinSource = "5";
constexpr const char* kWatchToTheEnd = "请完整观看视频";
constexpr std::string_view kResultPage = "HongbaoReceiveController";
/// A pool video's point begins with the number of its choice: 1 big, 2 small, 3 keep saving.
constexpr int kPointsPerPoolChoice = 1000;

struct ClosedVideo {
    WatchedVideo claim;
    int videoPoint = 0;
    /// What `ShowReward` was given: the coins of a pool.
    int reward = 0;
    int position = 0;
    int64_t startTime = 0;
};

/// Nothing when a value that should be a number is none.
Maybe<ClosedVideo> ReadCloseValues(const std::string& key) {
    // Shared by the number readers below. One bad number clears it for good, but reading goes on
    // and the result is dropped at the end.
    bool readable = true;
    const auto text = [&](const char* name) {
        return CSJSDK_RewardAd::Instance().GetCusValueByKey(key, name);
    };
    const auto number = [&](auto parsed) {
        readable &= parsed.has_value();
        return parsed.value_or(0);
    };
    const auto integer = [&](const char* name) { return number(ParseInt(text(name))); };
    // An empty text counts as 0 and does not spoil the reading, while a text that is present but
    // not a number still does.
    const auto integerOrZero = [&](const char* name) { return text(name).empty() ? 0 : integer(name); };

    ClosedVideo video{.claim = {.key = key,
                                .ecpm = text("gamedata_GetPreEcpm"),
                                .transId = text("gamedata_GetTransId"),
                                .showTime = text("gamedata_show_stime"),
                                .endTime = text("gamedata_timer_end"),
                                .errcode = text("gamedata_errorCode"),
                                .slotId = text("gamedata_SlotId"),
                                .posCode = text("gamedata_PosCode"),
                                .sdkName = text("gamedata_GetPlatformName"),
                                .isClick = integer("gamedata_isOnClick"),
                                .isTransmit = integer("gamedata_complete_status"),
                                .isAward = integer("gamedata_Verify"),
                                .isSkipAd = integer("gamedata_is_jump")},
                      .videoPoint = integerOrZero("gamedata_video_point"),
                      .reward = integerOrZero("gamedata_reward"),
                      // The pool's videos have no page code.
                      .position = integerOrZero("gamedata_PosCode")};
    // The show time is needed twice: as text in the claim and as a number for the advertisement
    // record.
    video.startTime = number(ParseInt64(video.claim.showTime));
    // A transaction id of "0" is claimed as an empty one.
    if (video.claim.transId == "0") video.claim.transId.clear();
    if (!readable) return {};
    return video;
}

/// The coins that the server grants. A refusal counts as no answer.
Task<Maybe<int>> Claim(WatchedVideo video) {
    const Maybe<S_JiLiShiPinReward> answer = co_await HttpHelper::GetCoinByTransID(std::move(video));
    if (!answer || answer->code != kAnswerSuccess) co_return {};
    co_return answer->data;
}

/// A player who was sent back to log in has been told why, and that notice is the one to read.
void AskToWatchToTheEnd() {
    if (LoginState::Instance().isLoginFinished) BoxManager::Instance().ShowPopupMessage(kWatchToTheEnd);
}

// A failed claim asks the player to watch to the end, whereas a claim of less than one coin stops
// without a notice. Otherwise the result page opens before the server is asked to add the coins,
// and the completion event waits until that request has ended.
Task<> SettleWelfare(WatchedVideo video) {
    const Maybe<int> coins = co_await Claim(std::move(video));
    if (!coins) {
        CSJSDK_RewardAd::Instance().SetVideoPlayLastTime();
        AskToWatchToTheEnd();
        co_return;
    }
    if (*coins < 1) co_return;
    ShowVideoReward(*coins);
    co_await GameData::AddDayCount();
    co_await HttpHelper::GetAddCoin(*coins, kVideoCoinSource);
    EventMsgMgr::SendEvent(MessageKey::kSetPlayVideoComplete);
    // The popup reads "额外获得体力+10，钻石+288".
    kVideoGrant.Give("额外");
}

/// False when the claim came to nothing.
Task<bool> SettleGamePacket(WatchedVideo video) {
    const Maybe<int> coins = co_await Claim(std::move(video));
    // Only a missing answer ends here. Unlike a welfare video, a claim of 0 coins goes on to the
    // result page, the event and the local grant.
    if (!coins) co_return false;
    CSJSDK_RewardAd::Instance().SetVideoPlayLastTime();
    ShowVideoReward(*coins);
    co_await HttpHelper::GetAddCoin(*coins, kVideoCoinSource);
    EventMsgMgr::SendEvent(MessageKey::kSetPlayVideoComplete);
    kVideoGrant.Give();
    co_return true;
}

Task<> SettleSignIn(WatchedVideo video) {
    // A failed claim and a claim of 0 coins are treated alike: no event is sent, so the sign-in
    // gets no callback.
    const int coins = (co_await Claim(std::move(video))).Or(0);
    if (coins < 1) co_return;
    co_await HttpHelper::GetAddCoin(coins, kVideoCoinSource);
    EventMsgMgr::SendEvent(MessageKey::kSetSignCallBack, {coins});
    EventMsgMgr::SendEvent(MessageKey::kSetPlayVideoComplete);
}

/// Nothing is claimed here: the result page takes the coins out of the pool.
void SettlePool(const ClosedVideo& video) {
    // After a lost login this ends without a notice, since AskToWatchToTheEnd then stays silent.
    if (video.claim.isAward != 1 || !LoginState::Instance().isLoginFinished) return AskToWatchToTheEnd();
    PageManager& pages = PageManager::Instance();
    // The red-packet page would go on showing the pool as it was.
    Page* page = pages.CurrentPage();
    // The name is matched by its beginning, so anything appended to it does not matter. The page
    // is closed before the result page opens, while it is still the current one.
    if (page && page->Object().name.starts_with("HongbaoChangeController")) page->Close();
    // The division drops the remainder: a point of 2001 with a reward of 50 gives
    // "VideoCash=50&videopointP=2".
    pages.OpenPage(kResultPage, fmt::format("VideoCash={}&videopointP={}", video.reward,
                                            video.videoPoint / kPointsPerPoolChoice));
}

}  // namespace

void ShowVideoReward(int coins) {
    PageManager::Instance().OpenPage(kResultPage, fmt::format("VideoReward={}", coins));
}

Task<> SettleVideo(std::string key) {
    // Comes before the values are read, so a video whose values are unreadable also counts.
    CSJSDK_RewardAd::Instance().SetVideoPlayLastTime();
    const Maybe<ClosedVideo> video = ReadCloseValues(key);
    if (!video) {
        Log::Error("The phone's values of a closed video cannot be read");
        co_return;
    }
    const WatchedVideo& claim = video->claim;
    // Every readable video is recorded, whatever its point. The outcome is only logged, so a
    // failed record does not hold back the payment.
    const bool recorded = co_await HttpHelper::SetAdrecord(key, claim.ecpm, video->position,
                                                           std::string(CSJSDK_RewardAd::kAdType),
                                                           video->startTime, claim.slotId, claim.sdkName);
    Log::Debug("The video of point {} is {}", video->videoPoint, recorded ? "recorded" : "not recorded");

    switch (video->videoPoint) {
        case VideoPoints::kWelfare: co_await SettleWelfare(claim); break;
        case VideoPoints::kSignIn: co_await SettleSignIn(claim); break;
        case VideoPoints::kGamePacket:
            // A failed claim leaves the whole routine, and the refresh below is skipped.
            if (!co_await SettleGamePacket(claim)) co_return;
            break;
        case VideoPoints::kPoolBigPacket:
        case VideoPoints::kPoolSmallPacket:
        case VideoPoints::kPoolKeepSaving: SettlePool(*video); break;
        default: break;
    }
    // The requests above can end the login, so it is tested again here.
    if (LoginState::Instance().isLoginFinished) co_await GameData::SetUserInfos();
}

}  // namespace lumaloo
