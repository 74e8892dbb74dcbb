#pragma once

#include <functional>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// Starts an object's position or scale tween afresh, on game time, giving it one if it has none. The
/// callback replaces the tween's earlier ones.
class TweenHandler : public Component {
public:
    static void PlayToPos(SceneObject& object, Vec2 from, Vec2 to, float durationSeconds, bool worldSpace,
                          std::function<void()> onFinished = {});
    static void PlayToScale(SceneObject& object, Vec2 from, Vec2 to, float durationSeconds,
                            std::function<void()> onFinished = {});

    void OnProjectileFlyComplete();

    std::function<void(SceneObject&)> ProjectileFlyCompleteHandler;
};

}  // namespace lumaloo
