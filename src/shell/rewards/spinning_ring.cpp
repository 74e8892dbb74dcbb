/*
 * Charges a ring over time and opens a page when a tap finds it full. The end of a login sets it
 * running, `Charge` counts the seconds down, and `OnFrame` draws what `RingFill` derives from
 * them. A finished video, or a tap on a ring that cannot run, goes through `Restart`, which reads
 * the daily counter in `GameData` and decides whether the ring runs at all.
 */
#include "shell/rewards/spinning_ring.hpp"

#include "api/game_data.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "native/bridge/login_state.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr int kFallbackChargeSeconds = 30;

/// Nothing while the server's counter or its channel record is missing.
std::optional<int> VideosLeft() {
    const GameData& data = GameData::Instance();
    if (!data.dayCount || !data.chanelInfo) return {};
    // The limit arrives as text and the count as a number. Text that is no number counts as a
    // missing limit, and the difference may be zero or less.
    const std::optional<int> limit = ParseInt(data.dayCount->all);
    if (!limit) return {};
    return *limit - data.dayCount->count;
}

}  // namespace

void ZQQHongBaoScript::Bind(Binder& bind) {
    bind.Field("zqqGo", zqqGo_);
    bind.Field("zqqHb", zqqHb_);
    bind.Field("readyMark", readyMark_);
    bind.Handler("ZQQHongBao", this, &ZQQHongBaoScript::ZQQHongBao);
}

// The login may end, and the coins arrive, before the main screen is first shown.
void ZQQHongBaoScript::OnAttach() {
    Provided<RingCharge>::Lend(*this);
    EventMsgMgr::RegisterEvent(MessageKey::kSetPlayVideoComplete,
                               {this, &ZQQHongBaoScript::SetPlayVideoComplete});
    GameData::Instance().onCoinsRefreshed.Connect(*this, [this](int64_t coins) { hongbaoValue = coins; });
    LoginState::Instance().onFinished.Connect(*this, [this] { isStartHbZqq = true; });
    StartTask(Charge());
}

// A task, so that the ring also charges behind a level, whose last-chance offer it gates.
Task<> ZQQHongBaoScript::Charge() {
    while (true) {
        co_await NextFrame();
        if (isStartHbZqq && zqqHbCD_ > 0) zqqHbCD_ -= Clock::Instance().DeltaSeconds();
    }
}

float ZQQHongBaoScript::RingFill() const {
    if (!isStartHbZqq) return 0;
    // With a charge of 60 seconds and 15 left, this is 1 - 15 / 60 = 0.75. A stopped ring shows 0
    // whatever time is left.
    return zqqHbCD_ > 0 ? 1 - zqqHbCD_ / static_cast<float>(zqqCDDefault_) : 1;
}

void ZQQHongBaoScript::OnFrame(float /*deltaSeconds*/) {
    zqqHb_->fillAmount = RingFill();
    readyMark_->SetActive(RingFill() >= 1);
}

void ZQQHongBaoScript::Restart() {
    // A missing counter counts as no videos left, so the ring stands still.
    isStartHbZqq = VideosLeft().value_or(0) > 0;
    if (isStartHbZqq) {
        // `chanelInfo` can be read here because `VideosLeft` gives a number only when that record
        // is present.
        const int seconds = GameData::Instance().chanelInfo->dateadnumber.reward.ad_duration;
        zqqCDDefault_ = seconds > 0 ? seconds : kFallbackChargeSeconds;
    }
    // Set for a stopped ring as well, so that it starts from empty once it runs.
    zqqHbCD_ = static_cast<float>(zqqCDDefault_);
    ShowCounter();
    Show();
}

void ZQQHongBaoScript::ShowCounter() {
    const Maybe<DayCount>& today = GameData::Instance().dayCount;
    Label& counter = zqqGo_->Child("hongbaoCount").Get<Label>();
    counter.SetText(today ? std::to_string(today->count) + "/" + today->all : "");
}

// Refreshes the counter before judging the tap, then names the first obstacle it finds: no
// counter, no videos left, or a ring still charging. A tap that leads to `Restart` does not open
// the page, since the fill is then back at 0.
Task<> ZQQHongBaoScript::ZQQHongBao() {
    co_await GameData::UpdateDayCount();
    // A ring that stood still, for yesterday's limit or a lost answer, gets going again.
    const std::optional<int> videosLeft = VideosLeft();
    if (!isStartHbZqq || !videosLeft) Restart();
    ShowCounter();

    BoxManager& boxes = BoxManager::Instance();
    if (!videosLeft) co_return boxes.ShowPopupMessage(TextOf("ring.unavailable"));
    if (*videosLeft <= 0) co_return boxes.ShowPopupMessage(TextOf("转圈圈红包已领完！"));
    if (RingFill() < 1) co_return boxes.ShowPopupMessage(TextOf("待红包冷却后再领取！"));
    if (Live()) PageManager::Instance().OpenPage("HongbaoChangeController", "VideoPosType=zhuangquanquan");
}

}  // namespace lumaloo
