/*
 * Turns frame time into progress, and each change of progress into a call of Sample. Being enabled
 * is the play state: Play switches the component on, JumpTo switches it off, and OnFrame ends a
 * single run through JumpTo. The delay is used up in OnFrame before any progress is made.
 */
#include "ui/tweens/tween.hpp"

#include "engine/core/clock.hpp"

namespace lumaloo {

void Tween::Bind(Binder& bind) {
    bind.Value("duration", durationSeconds);
    bind.Value("delay", delaySeconds);
    bind.Value("curve", curve);
    bind.Value("wrap", wrap);
    bind.Value("realTime", realTime);
    bind.Value("replays", replays);
    bind.Event("onFinished", onFinished);
}

void Tween::Restart() {
    direction_ = 1;
    ResetToBeginning();
    Play(1);
}

void Tween::ResetToBeginning() {
    progress_ = direction_ > 0 ? 0 : 1;
    waitedSeconds_ = 0;
    Sample();
}

void Tween::JumpTo(float progress) {
    SetEnabled(false);
    progress_ = progress;
    Sample();
}

void Tween::Play(float direction) {
    direction_ = direction;
    SetEnabled(true);
}

void Tween::OnShown() {
    if (replays) Restart();
}

void Tween::OnFrame(float deltaSeconds) {
    // Frame times are rounded; without slack, a tween could take one frame too many.
    constexpr float kSlack = 1e-4f;
    float seconds = realTime ? Clock::Instance().RealDeltaSeconds() : deltaSeconds;
    // With a delay of 0.5 s, 0.45 s already waited and a frame of 0.1 s, 0.05 s is waited and the
    // other 0.05 s moves the tween.
    const float waiting = std::clamp(delaySeconds - waitedSeconds_, 0.0f, seconds);
    waitedSeconds_ += waiting;
    seconds -= waiting;
    if (seconds > 0) progress_ += direction_ * (durationSeconds > 0 ? seconds / durationSeconds : 1);

    const bool ended = wrap == Wrap::Once && (direction_ > 0 ? progress_ >= 1 - kSlack : progress_ <= kSlack);
    if (!ended) {
        // Kept small, so that an endless tween keeps its precision.
        progress_ = std::fmod(progress_, 2.0f);
        return Sample();
    }
    waitedSeconds_ = 0;
    // Stops before the listeners are told, so that one of them can call Restart and leave the
    // tween playing.
    JumpTo(direction_ > 0 ? 1 : 0);
    onFinished.Emit();
}

}  // namespace lumaloo
