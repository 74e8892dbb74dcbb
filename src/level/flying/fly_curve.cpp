#include "level/flying/fly_curve.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

void FlyItemAnmationCurve::Bind(Binder& bind) {
    auto& [straight, bow] = curves;
    bind.Value("x", bow.x);
    bind.Value("y", bow.y);
    bind.Value("duration", bow.duration);
    straight.duration = bow.duration;
}

float FlyItemAnmationCurve::Play(AnimationCurveType type, Vec2 target) {
    currentData = &curves.at(static_cast<size_t>(type));
    timer = 0;
    distance = target - Object().position;
    lastMoveDelta = {0, 0};
    SetEnabled(true);
    return currentData->duration;
}

void FlyItemAnmationCurve::OnFrame(float deltaSeconds) {
    if (!currentData) return;
    timer += deltaSeconds;
    const bool arrived = timer >= currentData->duration;
    const float t = arrived ? 1 : timer / currentData->duration;
    const Vec2 moved = distance * Vec2(currentData->x(t), currentData->y(t));
    Object().position += moved - std::exchange(lastMoveDelta, moved);
    if (arrived) SetEnabled(false);
}

}  // namespace lumaloo
