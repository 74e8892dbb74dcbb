#pragma once

#include "engine/animation/curve.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class EventListener;
class ProgressBar;

/// The sign with the goals: it hangs on a slider, can be pulled down, and slides back to its rest.
class MissionAnimation : public Component {
public:
    /// Puts it where a level starts.
    void Reset();
    /// Slides from there to its rest.
    void PlayMoveTop();

    void Bind(Binder& bind) override;

    bool ProMissionAnimationCompleted = false;

private:
    void OnCreate() override;
    void OnDragThumb(Vec2 delta);
    void OnPressThumb(bool down);
    Task<> MoveTop(float startValue);

    Ref<ProgressBar> missionIconBar;
    Ref<EventListener> thumb;
    Curve curveData;
    /// In seconds.
    float duration = 0.5f;
    float defaultValue = 0.141f;
    float startLevelValue = 0.273f;
};

}  // namespace lumaloo
