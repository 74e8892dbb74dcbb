/*
 * Moves the goal sign along its slider, whose value runs from defaultValue at rest up to 1 when
 * pulled right down. Level start and the release of the thumb both end in MoveTop, which eases the
 * value back to rest and then raises the completed flag.
 */
#include "level/hud/goal_bar.hpp"

#include "engine/core/clock.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "ui/input/event_listener.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace lumaloo {

void MissionAnimation::Bind(Binder& bind) {
    bind.Field("missionIconBar", missionIconBar);
    bind.Field("sign", thumb);
    bind.Value("curveData", curveData);
    bind.Value("duration", duration);
    bind.Value("defaultValue", defaultValue);
    bind.Value("startLevelValue", startLevelValue);
}

void MissionAnimation::OnCreate() {
    thumb->onDrag.Connect(*this, [this](Vec2 delta) { OnDragThumb(delta); });
    thumb->onPress.Connect(*this, [this](bool down) { OnPressThumb(down); });
}

void MissionAnimation::Reset() {
    StopRoutines();
    missionIconBar->SetValue(startLevelValue);
}

void MissionAnimation::PlayMoveTop() {
    ProMissionAnimationCompleted = false;
    StopRoutines();
    StartRoutine(MoveTop(startLevelValue));
}

void MissionAnimation::OnDragThumb(Vec2 delta) {
    const float height = missionIconBar->Object().WorldBounds().Size().y;
    // Dividing by the bar's height turns a distance into a share of the bar: at height 400, a
    // delta.y of -40 adds 0.1.
    missionIconBar->SetValue(std::clamp(missionIconBar->Value() - delta.y / height, defaultValue, 1.0f));
}

void MissionAnimation::OnPressThumb(bool down) {
    // A slide still running would overwrite the dragged value on the next frame.
    StopRoutines();
    if (!down) StartRoutine(MoveTop(missionIconBar->Value()));
}

Task<> MissionAnimation::MoveTop(float startValue) {
    for (float timer = 0; timer < duration;) {
        timer += Clock::Instance().DeltaSeconds();
        missionIconBar->SetValue(Lerp(startValue, defaultValue, curveData(timer / duration)));
        co_await NextFrame();
    }
    // The last step can overshoot, say 0.52 of 0.5 seconds, so the exact rest value is set here.
    missionIconBar->SetValue(defaultValue);
    ProMissionAnimationCompleted = true;
}

}  // namespace lumaloo
