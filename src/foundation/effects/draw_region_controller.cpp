/*
 * Play resets the time and enables the component, OnFrame uncovers more of the sprite as time
 * passes, and OnDisable leaves the whole sprite shown.
 */
#include "foundation/effects/draw_region_controller.hpp"

#include "engine/core/clock.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void UIDrawRegionController::Play() {
    mStart = true;
    mStartTime = 0;
    SetEnabled(true);
    // With a duration of 0 this first step already ends the reveal, so onFinished is emitted
    // before Play returns.
    OnFrame(Clock::Instance().DeltaSeconds());
}

void UIDrawRegionController::SetOnFinished(const Tracked& owner, std::function<void()> callback,
                                           bool oneShot) {
    onFinished.Clear();
    AddOnFinished(owner, std::move(callback), oneShot);
}

void UIDrawRegionController::AddOnFinished(const Tracked& owner, std::function<void()> callback,
                                           bool oneShot) {
    if (oneShot) return onFinished.ConnectOnce(owner, std::move(callback));
    onFinished.Connect(owner, std::move(callback));
}

void UIDrawRegionController::OnFrame(float deltaSeconds) {
    if (!mStart) return;
    mStartTime += deltaSeconds;
    if (mStartTime < duration) return Reveal(mStartTime / duration);
    // Disabled before the signal: a listener may call Play again, and disabling afterwards would
    // cut that new reveal short.
    SetEnabled(false);
    onFinished.Emit();
}

// Also when the reveal is cut short, so that a pooled piece never comes back half drawn.
void UIDrawRegionController::OnDisable() {
    mStart = false;
    Reveal(1);
}

void UIDrawRegionController::Reveal(float fraction) {
    // A fraction of 0.25 gives a region from 0.75 to 1, the top quarter.
    if (auto* sprite = Object().TryGet<Sprite>()) sprite->drawRegion = {{0, 1 - fraction}, {1, 1}};
}

}  // namespace lumaloo
