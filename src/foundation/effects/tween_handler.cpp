/*
 * Gives position and scale tweens one common start, and passes the end of a projectile's flight on
 * to a handler.
 */
#include "foundation/effects/tween_handler.hpp"

#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

void Start(TweenBetween<Vec2>& tween, Vec2 from, Vec2 to, float seconds, std::function<void()> onFinished) {
    tween.realTime = false;
    tween.Begin(from, to, seconds);
    tween.onFinished.Connect(std::move(onFinished));
}

}  // namespace

void TweenHandler::PlayToPos(SceneObject& object, Vec2 from, Vec2 to, float durationSeconds, bool worldSpace,
                             std::function<void()> onFinished) {
    auto& tween = object.GetOrAdd<TweenPosition>();
    // The tween stays on the object between uses, so the space is set on each call; otherwise it
    // would keep that of the last move.
    tween.worldSpace = worldSpace;
    Start(tween, from, to, durationSeconds, std::move(onFinished));
}

void TweenHandler::PlayToScale(SceneObject& object, Vec2 from, Vec2 to, float durationSeconds,
                               std::function<void()> onFinished) {
    Start(object.GetOrAdd<TweenScale>(), from, to, durationSeconds, std::move(onFinished));
}

void TweenHandler::OnProjectileFlyComplete() {
    // The handler gets the object that carries this component; without a handler nothing happens.
    if (ProjectileFlyCompleteHandler) ProjectileFlyCompleteHandler(Object());
}

}  // namespace lumaloo
