/*
 * Runs a wheel draw from payment to prize. `OnStartGame` picks the slot, takes the price, stores
 * the debt and lets `AimPointer` lay out the turn, so the result is settled before the pointer
 * moves. `OnFrame` then counts the time and blinks the lights until `ShowResult` pays through
 * `GrantOwedPrize` and opens the prize panel. While `gaming_` is set, a second start and the close
 * button are ignored, and hiding the page goes straight to `ShowResult`.
 */
#include "shell/rewards/wheel_page.hpp"

#include <cmath>
#include <utility>

#include "engine/animation/animation.hpp"
#include "engine/core/random.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pools/resources_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

constexpr float kFullTurnDegrees = 360;
constexpr int kSpeedSamples = 32;
constexpr std::string_view kOwedRowKey = "ChouOwed";
// The start button's clips, oddly named: it beckons at rest, and keeps still during a spin.
constexpr std::string_view kBeckonClip = "ZhuanpanTween";
constexpr std::string_view kStillClip = "ZhuanpanIdle";

/// One that does not exist when the table has no row for the slot.
Reward PrizeAt(int slot) {
    // Slots count from 0 and row ids from 1, so slot 0 takes row 1. A slot of 8 or more gives an
    // empty prize even if the table has such a row.
    const Tab_Zhuanpan* row = TableManager::GetZhuanpanByID(slot + 1);
    return row && slot < ZhuanPanController::kSlotCount ? Reward::From(*row) : Reward{};
}

/// The turns that have been made at each moment of a spin, the moments running from 0 to 1.
std::vector<Curve::Key> TurnsOverTime(const Curve& turnsPerSecond, float seconds) {
    constexpr float kStep = 1.0f / kSpeedSamples;
    std::vector<Curve::Key> keys{{0, 0}};
    for (int sample = 0; sample < kSpeedSamples; ++sample) {
        const Curve::Key last = keys.back();
        // Adds the turns of one short step, taking the speed at its middle. A steady 2 turns a
        // second over 4 seconds adds 2 * 4 / 32 = 0.25 a step, which makes 8 turns after 32 steps.
        keys.push_back(
            {last.time + kStep, last.value + turnsPerSecond(last.time + kStep / 2) * seconds * kStep});
    }
    return keys;
}

}  // namespace

int ZhuanPanController::getWinedZhuanpanID() {
    const Rows<Tab_Zhuanpan>& rows = TableManager::GetZhuanpan();
    int total = 0;
    for (const auto& [id, row] : rows) total += row.Rate();
    int ticket = Random::Instance().Range(0, total);
    int place = 0;
    // The table runs from its highest id down.
    for (auto entry = rows.rbegin(); entry != rows.rend(); ++entry, ++place) {
        // Each row takes its weight off the ticket, and the one that brings it below zero wins.
        // With weights 10, 30 and 60, a ticket of 25 falls to 15 and then to -15, so the place is
        // 1. Without weights it stays at 0, and the loop ends with the number of rows. `PrizeAt`
        // reads the place as id - 1, so the ids must run from 1 without gaps.
        ticket -= entry->second.Rate();
        if (ticket < 0) break;
    }
    return place;
}

void ZhuanPanController::GrantOwedPrize() {
    Preferences& preferences = Preferences::Instance();
    // The key holds the slot plus one, so that 0, the value for a missing key, can mean that
    // nothing is owed. Deleting it afterwards keeps a second call from paying again.
    if (const int row = preferences.GetInt(kOwedRowKey); row > 0) PrizeAt(row - 1).Grant();
    preferences.DeleteKey(kOwedRowKey);
}

void ZhuanPanController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("zhuanpanItemPoss", zhuanpanItemPoss_);
    bind.Field("hitrow", hitrow_);
    bind.Field("price", price_);
    bind.Field("myRuby", myRuby_);
    bind.Field("normalLight", normalLight_);
    bind.Field("highLight", highLight_);
    bind.Field("resultAnimation", resultAnimation_);
    bind.Field("returnBtn", returnBtn_);
    bind.Field("startBtn", startBtn_);
    bind.Value("slotWidget", slotWidget_);
    bind.Value("duration", duration_);
    bind.Value("speedCurve", speedCurve_);
    bind.Value("defaultDuration", defaultDuration_);
    bind.Handler("OnStartGame", this, &ZhuanPanController::OnStartGame);
    bind.Handler("OnClickClose", this, &ZhuanPanController::OnClickClose);
}

void ZhuanPanController::OnCreate() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Reward prize = PrizeAt(slot);
        // The slot's place on the wheel stays bare, and a draw that lands there is refused before
        // payment.
        if (!prize.Exists()) continue;
        SceneObject& view = ResourcesManager::Instance().loadWidget(slotWidget_, *zhuanpanItemPoss_.at(slot));
        view.Get<UIZhuanpanItemView>().Init(prize);
    }
}

void ZhuanPanController::DoOpen() {
    FreshUI();
    startBtn_->Play(kBeckonClip);
}

void ZhuanPanController::FreshUI() {
    const LocalDataBase& save = LocalDataBase::Instance();
    myRuby_->SetText(std::to_string(save.GetDataNum(DataType::zhuanshi)));
    price_->SetText(save.GetFreeChouTimes() > 0 ? TextOf("ZZ_001")
                                                : TextOf("ZZ_002", {std::to_string(kPriceDiamonds)}));
}

void ZhuanPanController::OnClickClose(SceneObject& clicked) {
    if (!gaming_) CloseIfCloseButton(clicked);
}

void ZhuanPanController::OnStartGame() {
    if (gaming_) return;
    LocalDataBase& save = LocalDataBase::Instance();
    const int freeDraws = save.GetFreeChouTimes();
    if (freeDraws <= 0 && save.GetDataNum(DataType::zhuanshi) < kPriceDiamonds)
        return BoxManager::Instance().ShowMessage(TextOf("L_1004"));

    // Only a draw that has found a prize is paid for.
    getIndex_ = getWinedZhuanpanID();
    if (!PrizeAt(getIndex_).Exists()) return BoxManager::Instance().ShowPopupMessage(TextOf("L_1051"));
    if (freeDraws > 0) {
        save.SetFreeChouTimes(freeDraws - 1);
    } else {
        save.DecreaseDataNum(DataType::zhuanshi, kPriceDiamonds);
    }
    // From here the prize is owed, and it stays so until `GrantOwedPrize` runs.
    Preferences::Instance().SetInt(kOwedRowKey, getIndex_ + 1);

    gaming_ = true;
    startTime_ = startLightTime_ = 0;
    AimPointer();
    returnBtn_->SetActive(false);
    startBtn_->Play(kStillClip);
    FreshUI();
}

// The whole way is laid out beforehand, and stretched by less than a turn so that it ends on the slot.
// No frame, however long, can then carry the pointer past it.
void ZhuanPanController::AimPointer() {
    std::vector<Curve::Key> way = TurnsOverTime(speedCurve_, duration_);
    const float turns = way.back().value;
    // Scales the way to end at 1, as the tween's curve runs from start to end. The speed curve
    // must therefore give more than zero turns.
    for (Curve::Key& key : way) key.value /= turns;

    // Drops the whole turns of earlier spins: -3150 becomes -270, which points the same way as 90.
    const float start = std::fmod(hitrow_->Object().rotation, kFullTurnDegrees);
    const float slotAngle = kFullTurnDegrees * static_cast<float>(getIndex_) / kSlotCount;
    // Rounds up to the whole turns that reach the slot without falling short of the curve's own.
    // From 0 to slot 2 (90 degrees) with 8 turns, this is ceil(8.25) = 9, so the pointer ends at
    // 90 - 3240 = -3150. That is 8.75 turns, clockwise because the angle falls.
    const float wholeTurns = std::ceil(turns + (slotAngle - start) / kFullTurnDegrees);
    hitrow_->curve = Curve(std::move(way));
    hitrow_->Begin(start, slotAngle - wholeTurns * kFullTurnDegrees, duration_);
}

void ZhuanPanController::OnFrame(float deltaSeconds) {
    if (!gaming_) return;
    startTime_ += deltaSeconds;
    if (startTime_ > duration_) return ShowResult();
    BlinkLights(deltaSeconds);
}

void ZhuanPanController::BlinkLights(float deltaSeconds) {
    // The faster the pointer, the shorter the interval: a share of 0.01 at 0.2 turns a second
    // gives 0.05 seconds. `OnFrame` calls this only up to `duration_`, so the curve is not read
    // past 1.
    const float lightDuration = defaultDuration_ / speedCurve_(startTime_ / duration_);
    startLightTime_ += deltaSeconds;
    if (startLightTime_ <= lightDuration) return;
    startLightTime_ = 0;
    // Each light flips its own state, so the two alternate only if one starts lit and the other
    // dark.
    normalLight_->SetActive(!normalLight_->Active());
    highLight_->SetActive(!highLight_->Active());
}

void ZhuanPanController::ShowResult() {
    gaming_ = false;
    const Reward prize = PrizeAt(getIndex_);
    GrantOwedPrize();

    // Matters when `Hide` cuts a spin short: the pointer goes to the end of its way, to the slot
    // that was paid out.
    hitrow_->JumpTo(1);
    returnBtn_->SetActive(true);
    SoundEffect::Instance().PlaySound(SoundEffect::tiliHip);
    startBtn_->Play(kBeckonClip);
    resultAnimation_->PlayResult(*zhuanpanItemPoss_.at(getIndex_), prize);
    // Comes after the grant, so that diamonds or free draws just won are in the labels.
    FreshUI();
}

// The prize panel waits for the next opening.
void ZhuanPanController::Hide() {
    if (gaming_) ShowResult();
    Page::Hide();
}

}  // namespace lumaloo
