/*
 * Turns each kind of video button into a Place and runs it as a task. Run passes the place's gates
 * in the order in which they are listed, stops at the first that fails and then asks
 * CSJSDK_RewardAd for the video. What onStarted does therefore happens when the video starts, not
 * when it has been watched. In the editor the Editor gate calls inEditor and ends the run, so
 * gates listed after it are not reached there.
 */
#include "native/ads/welfare.hpp"

#include <algorithm>
#include <vector>

#include "api/calls/ads.hpp"
#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "native/ads/local_grant.hpp"
#include "native/ads/reward_ad.hpp"
#include "native/ads/video_settlement.hpp"
#include "native/bridge/platform.hpp"

namespace lumaloo::Welfare {
namespace {

// Slightly below 1, so a fill of 0.995 already counts as charged.
constexpr float kLeastRingFill = 0.99f;
constexpr int kLastChanceSeconds = 30;
constexpr int kLastChanceMoves = 5;
constexpr int kStartGiftStamina = LocalDataBase::maxPower + 3;
constexpr int kEditorPacketCoins = 1000;
constexpr int kEditorPoolCoins = 100;

constexpr const char* kUnavailable = "当前广告位暂时不可用，请稍后再试！";
constexpr const char* kEditorWelfare = "PC模拟器触发福利!";
constexpr const char* kEditorSignIn = "PC模拟器触发签到!";

enum class Gate { Quota, Charge, Editor, CoolDown, AdUnit };
using enum Gate;

/// One of the places that offer a video.
struct Place {
    // The order matters: it decides which notice the player sees and what still runs in the
    // editor.
    std::vector<Gate> gates;
    int videoPoint = VideoPoints::kWelfare;
    int reward = 0;
    std::string pageCode = PageCodes::kWelfareVideo;
    /// In place of the video.
    std::function<void()> inEditor;
    /// A place without this does not mind whether the video starts.
    std::function<void()> onStarted = [] {};
};

void Notice(std::string text) {
    BoxManager::Instance().ShowPopupMessage(std::move(text));
}

// Returns false so that a gate can write its condition, then "||", then the refusal: the notice
// appears only when the condition fails.
bool Refuse(std::string notice) {
    Notice(std::move(notice));
    return false;
}

bool HasQuota() {
    const Maybe<DayCount>& today = GameData::Instance().dayCount;
    const std::optional<int> limit = today ? ParseInt(today->all) : std::nullopt;
    // Without a day count or a numeric limit the gate fails with no notice.
    if (!limit) return false;
    // With a limit of 10, a count of 9 passes and a count of 10 is refused.
    return today->count < *limit || Refuse("今日视频福利达到上限，请明日再来！");
}

bool RingIsCharged() {
    const auto* ring = Provided<RingCharge>::Find();
    // When no ring is provided, the gate refuses as if the ring were not charged.
    return (ring && ring->RingFill() >= kLeastRingFill) || Refuse("广告冷却中，请稍后再试！");
}

bool HasCooledDown() {
    // Without the channel's record there is no telling how long the cool-down is.
    if (!GameData::Instance().chanelInfo) return Refuse(kUnavailable);
    const int64_t seconds = CSJSDK_RewardAd::Instance().GetVideoPlayCD();
    return seconds <= 0 || Refuse(fmt::format("广告冷却中请{}秒后再试！", seconds));
}

Task<bool> RefreshAdUnit() {
    std::string unit = co_await HttpHelper::GetAdpositionSigle(AdPositions::kRewarded);
    if (unit.empty()) co_return Refuse(kUnavailable);
    // The phone gets the server's current unit before ShowReward is called, because Run finishes
    // the gates first.
    CSJSDK_RewardAd::Instance().RefreshRewardAd(std::move(unit));
    co_return true;
}

Task<bool> Passes(Gate gate, const Place* place) {
    switch (gate) {
        case Quota: co_return HasQuota();
        case Charge: co_return RingIsCharged();
        case CoolDown: co_return HasCooledDown();
        case AdUnit: co_return co_await RefreshAdUnit();
        case Editor: break;
    }
    if (!InEditor()) co_return true;
    // Called without a test, so a place that lists Editor has to set inEditor.
    place->inEditor();
    co_return false;
}

// The place is taken by value because the task goes on after Play has returned; a reference to the
// caller's object would dangle at the first wait.
Task<> Run(Place place) {
    for (const Gate gate : place.gates) {
        if (!co_await Passes(gate, &place)) co_return;
    }
    CSJSDK_RewardAd& video = CSJSDK_RewardAd::Instance();
    const int answer = co_await video.ShowReward(place.videoPoint, place.reward, place.pageCode);
    if (!place.onStarted) co_return;
    if (answer != CSJSDK_RewardAd::kStarted) co_return Notice("广告正在加载中，请稍后再试！");
    video.SetVideoPlayLastTime();
    place.onStarted();
}

void Play(Place place) {
    CSJSDK_RewardAd::Instance().StartTask(Run(std::move(place)));
}

/// By the time that the server has answered, the player may have closed the page.
std::function<void()> Closer(Page& page) {
    // Closes the page only if it still exists and is still in front, so a page opened meanwhile is
    // left alone.
    return [page = Ref<Page>(page)] {
        if (page && page.Get() == PageManager::Instance().CurrentPage()) page->Close();
    };
}

void GrantInEditor() {
    Notice(kEditorWelfare);
    kVideoGrant.Give();
}

void GiveRandomBooster() {
    const std::vector boosters{EquipEnumID::Hammer, EquipEnumID::Exchange, EquipEnumID::RowColEliminate,
                               EquipEnumID::BomEffect};
    LocalDataBase::Instance().AddEquipNum(Random::Instance().Pick(boosters), 1);
}

}  // namespace

void PlayVideo() {
    Play({.gates = {Quota, Charge, Editor, CoolDown, AdUnit}, .inEditor = GrantInEditor});
}

void PlayVideoIgnoringRing() {
    Play({.gates = {Quota, Editor, CoolDown, AdUnit}, .inEditor = GrantInEditor});
}

void PlayLastChanceVideo(bool isTimeMode, std::function<void(int amount)> addToLimit) {
    // Used both in the editor and when the video starts, so the two pay the same. Time mode adds
    // 30 seconds; otherwise the player gets 5 moves and one random booster.
    const auto topUp = [isTimeMode, addToLimit = std::move(addToLimit)] {
        addToLimit(isTimeMode ? kLastChanceSeconds : kLastChanceMoves);
        if (!isTimeMode) GiveRandomBooster();
        // The texts repeat the amounts of kLastChanceSeconds and kLastChanceMoves and have to
        // change with them.
        Notice(isTimeMode ? "获得时间+30秒" : "获得步数+5，随机道具x1");
        BoxManager::Instance().RemoveMessageBox();
    };
    const auto inEditor = [topUp] {
        Notice(kEditorWelfare);
        topUp();
    };
    Play({.gates = {Quota, Charge, Editor, CoolDown, AdUnit}, .inEditor = inEditor, .onStarted = topUp});
}

void PlayStartGiftVideo(Page& page) {
    // Set before the gates are tried, so a refusal does not take it back.
    LocalDataBase::Instance().SetDataNum(DataType::power, kStartGiftStamina);
    const auto inEditor = [close = Closer(page)] {
        Notice(kEditorSignIn);
        close();
    };
    Play({.gates = {Quota, Editor, CoolDown, AdUnit}, .inEditor = inEditor, .onStarted = Closer(page)});
}

void PlayRedPacketVideo(Page& page, int videoPoint) {
    const auto inEditor = [close = Closer(page)] {
        // The page must close before the result page opens, since Closer does nothing once another
        // page is in front.
        close();
        ShowVideoReward(kEditorPacketCoins);
        EventMsgMgr::SendEvent(MessageKey::kSetPlayVideoComplete);
    };
    // AdUnit comes before Editor, so the server is asked for the unit in the editor too, and an
    // empty answer prevents the grant there.
    Play({.gates = {AdUnit, Editor, CoolDown},
          .videoPoint = videoPoint,
          .inEditor = inEditor,
          .onStarted = Closer(page)});
}

void PlayPoolVideo(Page& page, int videoPoint, int cash) {
    // An empty pool is refused before a task is started.
    if (cash <= 0) return Notice("金币池无奖励，无法开启红包！");
    const auto inEditor = [close = Closer(page)] {
        close();
        ShowVideoReward(kEditorPoolCoins);
    };
    // No quota, ring or cool-down is tested here. As onStarted is nullptr, the page stays open
    // when the video starts, and SettlePool sees to it after the close. The empty page code is
    // read back as position 0.
    Play({.gates = {Editor},
          .videoPoint = videoPoint,
          .reward = cash,
          .pageCode = "",
          .inEditor = inEditor,
          .onStarted = nullptr});
}

void PlaySignInVideo() {
    // With onStarted left at its default, the player is told when no video starts. The signing
    // itself waits for the event that SettleSignIn sends.
    Play({.gates = {Editor, CoolDown},
          .videoPoint = VideoPoints::kSignIn,
          .pageCode = PageCodes::kSignInVideo,
          .inEditor = [] { Notice(kEditorSignIn); }});
}

}  // namespace lumaloo::Welfare
