/*
 * Moves a piece frame by frame towards its target, with a growing inward speed and a constant
 * sideways one, while it spins. `MoveToTarget` resets the motion and enables the component;
 * `Arrive` disables it and runs the callback.
 */
#include "foundation/effects/item_lerp_move.hpp"

namespace lumaloo {

void ItemLerpMove::MoveToTarget(SceneObject& target) {
    const float distance = Length(target.position - Object().position);
    viticalSpeed = defaultVicSpeed;
    // A nearer target gives a harder start: with `defaultM` at 72000, a distance of 600 gives 120
    // and one of 150 gives 480. Zero distance would divide by zero.
    viticalAcclerationSpeed = distance > 0 ? defaultM / distance : 0;
    centerTarget = target;
    hasArrivedTarget = false;
    rotationTime = 0;
    Object().rotation = 0;
    SetEnabled(true);
}

void ItemLerpMove::OnFrame(float deltaSeconds) {
    if (hasArrivedTarget) return;
    // The board waits for every pulled piece, so one that has lost its target must still arrive.
    if (!centerTarget) return Arrive();

    const float spin = Spin(deltaSeconds);
    viticalAcclerationSpeed += viticalAccAccSpeed * deltaSeconds;
    viticalSpeed += viticalAcclerationSpeed * deltaSeconds;

    const Vec2 way = centerTarget->position - Object().position;
    const float distance = Length(way);
    // Stops a step that would overshoot: at a speed of 1200, a frame of 0.02 s covers 24, so a
    // piece 20 away arrives. It also keeps a zero distance from the division below.
    if (viticalSpeed * deltaSeconds >= distance) return Arrive();

    const Vec2 inwards = way / distance;
    // `inwards` turned by a quarter: (1, 0) gives (0, 1).
    const Vec2 sideways{-inwards.y, inwards.x};
    Object().position += (inwards * viticalSpeed + sideways * horitalSpeed) * deltaSeconds;
    Object().rotation = spin;
}

float ItemLerpMove::Spin(float deltaSeconds) {
    rotationTime += deltaSeconds;
    // The remainder is carried over to keep the spin even: 0.31 of a 0.3 turn becomes 0.01, which
    // is 12 degrees.
    if (rotationTime > rotationOnceDuration) rotationTime -= rotationOnceDuration;
    const float factor = rotationTime / rotationOnceDuration;
    return Lerp(from, to, factor);
}

void ItemLerpMove::Arrive() {
    SetEnabled(false);
    hasArrivedTarget = true;
    if (centerTarget) Object().position = centerTarget->position;
    Object().rotation = 0;
    // `onFinish` is emptied before the call, so the callback may set a new one and start another
    // pull.
    if (const auto finished = std::exchange(onFinish, nullptr)) finished();
}

}  // namespace lumaloo
