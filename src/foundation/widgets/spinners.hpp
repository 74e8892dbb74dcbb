#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// Spins its object about the upright axis, like a coin, and holds it upright.
class Circle : public Component {
public:
    void Bind(Binder& bind) override;

    /// Degrees a second.
    float speed = 5;

private:
    void OnFrame(float deltaSeconds) override;
};

/// Spins its object about the upright axis, from the angles that it had in the world at its first frame,
/// however its parents turn.
class Rotate : public Component {
private:
    /// Degrees about the x and y axes, and in the plane.
    struct Angles {
        Vec2 tilt{0, 0};
        float rotation = 0;
    };

    static Angles WorldAngles(const SceneObject* object);

    void OnFirstFrame() override { angle_ = WorldAngles(&Object()); }
    void OnFrame(float deltaSeconds) override;

    Angles angle_;
};

}  // namespace lumaloo
