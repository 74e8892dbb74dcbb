#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// Plays clips by name on its object, one at a time. A clip that is cut short, also by hiding the
/// object, puts back what it had changed; one that ends leaves its last pose.
class Animation : public Component {
public:
    /// From its start, also when it is playing already.
    void Play(std::string_view clipName);
    void Stop();
    bool Playing() const { return clip_ != nullptr; }
    bool Playing(std::string_view clipName) const { return clip_ && clip_->name == clipName; }

    void Bind(Binder& bind) override;

    /// In place of the clips' own.
    std::optional<Wrap> wrap;
    float speed = 1;
    /// Goes on while the time scale is 0.
    bool realTime = false;
    Signal<> onFinished;

private:
    struct Target {
        const Clip::Track* track;
        Ref<SceneObject> object;
        Vec2 valueBefore;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame(float deltaSeconds) override;
    void Pose(float seconds);

    std::string clipWhenEnabled_;
    const Clip* clip_ = nullptr;
    std::vector<Target> targets_;
    float elapsedSeconds_ = 0;
};

}  // namespace lumaloo
