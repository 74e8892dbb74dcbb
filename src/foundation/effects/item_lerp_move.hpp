#pragma once

#include <functional>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// Pulls a spinning piece into a sibling along a spiral. "Horital" is the sideways part of the motion
/// and "vitical" the part towards the target; speeds are in the parent's units a second.
class ItemLerpMove : public Component {
public:
    void MoveToTarget(SceneObject& target);

    float horitalSpeed = 800;
    float defaultVicSpeed = 120;
    /// Divided by the distance, it gives the starting acceleration.
    float defaultM = 72000;
    float viticalAccAccSpeed = 120;
    /// The angles of one spin, in degrees.
    float from = 0;
    float to = 360;
    float rotationOnceDuration = 0.3f;
    bool hasArrivedTarget = true;
    /// Called once, on arrival.
    std::function<void()> onFinish;

private:
    void OnFrame(float deltaSeconds) override;
    float Spin(float deltaSeconds);
    void Arrive();

    float viticalSpeed = 120;
    float viticalAcclerationSpeed = 120;
    Ref<SceneObject> centerTarget;
    float rotationTime = 0;
};

}  // namespace lumaloo
