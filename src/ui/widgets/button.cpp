/*
 * Eases sunk_ between 0 and 1 and draws the button from it. Press picks the direction and resumes
 * the frames, OnFrame moves sunk_ and pauses them at the end, and Present turns it into scale and
 * tint.
 */
#include "ui/widgets/button.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/binder.hpp"
#include "ui/input/input.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr Color kDimmed{0.62f, 0.62f, 0.66f, 1};
constexpr Color kPressed{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (auto* sprite = Object().TryGet<Sprite>())
        sprite->ShowInstead(interactable ? nullptr : disabledSprite_);
}

void Button::Bind(Binder& bind) {
    EventListener::Bind(bind);
    bind.Value("pressedScale", pressedScale);
    if (std::string name; bind.Value("disabledSprite", name))
        disabledSprite_ = &Atlases::Instance().Frame(name);
    // Bound after the disabled sprite, because SetInteractable hands that sprite to ShowInstead.
    if (bind.Value("interactable", interactable_)) SetInteractable(interactable_);
}

void Button::Present(Presence& presence) {
    EventListener::Present(presence);
    // Half sunk with a pressedScale of 0.92 gives a scale of 0.96.
    presence.scale = 1 + (pressedScale - 1) * sunk_;
    if (sunk_ > 0) presence.tint = Lerp(Color(), kPressed, sunk_);
    // Comes last, so that dimming replaces the tint of a press.
    if (!interactable_ && !disabledSprite_) presence.tint = kDimmed;
}

void Button::Press(bool down) {
    down_ = down;
    ResumeFrames();
    EventListener::Press(down);
}

void Button::Click() {
    Input::Instance().onButtonClicked.Emit();
    EventListener::Click();
}

// In real time, because buttons are pressed on the pause page too.
void Button::OnFrame(float /*deltaSeconds*/) {
    sunk_ = Clamp01(sunk_ + (down_ ? 1 : -1) * Clock::Instance().RealDeltaSeconds() / kSinkSeconds);
    // The exact comparison works because Clamp01 ends on exactly 0 or 1.
    if (sunk_ == (down_ ? 1 : 0)) PauseFrames();
}

void Button::OnDisable() {
    down_ = false;
    sunk_ = 0;
}

}  // namespace lumaloo
