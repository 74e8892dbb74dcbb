/*
 * Draws the wheel's slots, presents a won prize and turns pieces of art. `PlayResult` fills the
 * panel with its words hidden and starts the flight, the `OnFinishedAnimation` handler reveals the
 * words and the button, and `OnCloseResult` puts the panel away. `Rotate_zhuanpan` works apart
 * from these and moves a little on each frame.
 */
#include "shell/rewards/wheel_views.hpp"

#include <cmath>

#include "engine/scene/binder.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr float kTiltDegreesPerSecond = 100;
constexpr float kSlowDegreesPerSecond = 50;
constexpr float kFastDegreesPerSecond = 500;
constexpr float kSpeedCycleSeconds = 10;

}  // namespace

void UIZhuanpanItemView::Bind(Binder& bind) {
    bind.Field("icon", icon_);
    bind.Field("num", num_);
}

void UIZhuanpanItemView::Init(const Reward& prize) {
    icon_->SetSprite(prize.SpriteName());
    num_->SetText(std::to_string(prize.num));
}

void ZhuanpanAnimation::Bind(Binder& bind) {
    bind.Field("button", button_);
    bind.Field("concratulation", concratulation_);
    bind.Field("icon", icon_);
    bind.Field("anmationParent", anmationParent_);
    bind.Handler("OnFinishedAnimation", this, &ZhuanpanAnimation::OnFinishedAnimation);
    bind.Handler("OnCloseResult", this, &ZhuanpanAnimation::OnCloseResult);
}

void ZhuanpanAnimation::PlayResult(const SceneObject& slotAnchor, const Reward& prize) {
    Object().SetActive(true);
    // An earlier result leaves the words showing, so they are hidden before the new flight.
    ShowWords(false);
    icon_->SetSprite(prize.SpriteName());
    const std::string amount = std::to_string(prize.num);
    const auto* booster = prize.Booster();
    concratulation_->SetText(booster ? TextOf("L_zhuanpan002", {TextOf(booster->Detial()), amount})
                                     : TextOf("L_zhuanpan001", {amount}));
    // The slot lies elsewhere in the scene, so its world position is converted to the space of the
    // moving object's parent. The flight ends at that parent's origin.
    anmationParent_->from = anmationParent_->Object().Parent()->ToLocal(slotAnchor.WorldPosition());
    anmationParent_->to = {0, 0};
    anmationParent_->Restart();
}

void ZhuanpanAnimation::ShowWords(bool shown) {
    button_->SetActive(shown);
    concratulation_->Object().SetActive(shown);
}

void Rotate_zhuanpan::Bind(Binder& bind) {
    bind.Choice("axis", axis, {{"X", RotateMode::X}, {"Y", RotateMode::Y}, {"Z", RotateMode::Z}});
}

void Rotate_zhuanpan::OnFrame(float deltaSeconds) {
    cd_ += deltaSeconds;
    if (cd_ > kSpeedCycleSeconds) cd_ = 0;
    const auto turn = [deltaSeconds](float& angle, float degreesPerSecond) {
        // Whole turns are dropped before the step, so the angle cannot grow without end. At 500
        // degrees a second, a frame of 0.02 seconds takes -355 to -365, and the next one takes
        // that to -5 - 10 = -15.
        angle = std::fmod(angle, 360.0f) - degreesPerSecond * deltaSeconds;
    };
    switch (axis) {
        case RotateMode::X: return turn(Object().tilt.x, kTiltDegreesPerSecond);
        case RotateMode::Y: return turn(Object().tilt.y, kTiltDegreesPerSecond);
        case RotateMode::Z:
            // Five seconds at 50 and five at 500 make about 250 + 2500 = 2750 degrees a cycle.
            return turn(Object().rotation,
                        cd_ < kSpeedCycleSeconds / 2 ? kSlowDegreesPerSecond : kFastDegreesPerSecond);
    }
}

}  // namespace lumaloo
