/*
 * Turns objects a little each frame, in proportion to the time passed, and wraps the angle at a
 * full turn so that it stays small.
 */
#include "foundation/widgets/spinners.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

constexpr float kFullTurnDegrees = 360;
constexpr float kRotateDegreesPerSecond = 100;

}  // namespace

void Circle::Bind(Binder& bind) {
    bind.Value("speed", speed);
}

void Circle::OnFrame(float deltaSeconds) {
    SceneObject& object = Object();
    object.tilt = {0, std::fmod(object.tilt.y + speed * deltaSeconds, kFullTurnDegrees)};
    object.rotation = 0;
}

Rotate::Angles Rotate::WorldAngles(const SceneObject* object) {
    Angles sum;
    for (; object; object = object->Parent()) {
        sum.tilt += object->tilt;
        sum.rotation += object->rotation;
    }
    return sum;
}

void Rotate::OnFrame(float deltaSeconds) {
    angle_.tilt.y = std::fmod(angle_.tilt.y + kRotateDegreesPerSecond * deltaSeconds, kFullTurnDegrees);
    SceneObject& object = Object();
    const Angles inherited = WorldAngles(object.Parent());
    // The parents' angles are taken off, so the sum up the tree is angle_ again: at 100 degrees
    // under a parent at 30, the object itself gets 70.
    object.tilt = angle_.tilt - inherited.tilt;
    object.rotation = angle_.rotation - inherited.rotation;
}

}  // namespace lumaloo
