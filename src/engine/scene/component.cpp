/*
 * Keeps a component's created, shown and live states in line with its own flags and its object's
 * visibility, and calls the matching hooks. Changes of state end in Settle, which may be entered
 * again from a hook, so flags are set before hooks run. Tasks are tied to one of three watches:
 * routines end on hiding, invokes on cancelling, and owned tasks with the component.
 */
#include "engine/scene/component.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {
namespace {

Task<> CallLater(double delaySeconds, std::function<void()> callback) {
    co_await Seconds(delaySeconds);
    callback();
}

// Each call is timed from the one that was due before it, so that the beat does not drift.
Task<> CallRepeatedly(double delaySeconds, double intervalSeconds, std::function<void()> callback) {
    const Clock& clock = Clock::Instance();
    // With a delay of 1 and an interval of 0.5 at time 10, calls are due at 11, 11.5 and 12. If
    // the first comes at 11.02, the next wait is 0.48. Overdue calls are caught up one a frame,
    // since each wait lasts at least a frame.
    for (double due = clock.GameSeconds() + delaySeconds;; due += intervalSeconds) {
        co_await Seconds(due - clock.GameSeconds());
        Guarded(callback);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Settle();
}

void Component::Remove() {
    if (std::exchange(removed_, true)) return;
    // With the removed flag set, this disables a live component now; only the freeing is left for
    // later.
    Settle();
    Scene::Instance().removedComponents_.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Task<> task) {
    if (!object_->Visible() || removed_) return {};
    hasRoutines_ = true;
    return Scheduler::Instance().Start(std::move(task), Watch::Generation(routineOwner_));
}

void Component::StopRoutines() {
    if (!std::exchange(hasRoutines_, false)) return;
    // Expiring the refs orphans the routines of this generation, which the scheduler then stops.
    // Later routines watch a new generation.
    routineOwner_.ExpireRefs();
    Scheduler::Instance().StopOrphans();
}

RoutineHandle Component::StartOwnedTask(Task<> task) {
    return Scheduler::Instance().Start(std::move(task), Watch::Lifetime(*this));
}

RoutineHandle Component::Invoke(double delaySeconds, std::function<void()> callback) {
    return Scheduler::Instance().Start(CallLater(delaySeconds, std::move(callback)),
                                       Watch::Generation(invokeOwner_));
}

RoutineHandle Component::InvokeRepeating(double delaySeconds, double intervalSeconds,
                                         std::function<void()> callback) {
    return Scheduler::Instance().Start(CallRepeatedly(delaySeconds, intervalSeconds, std::move(callback)),
                                       Watch::Generation(invokeOwner_));
}

void Component::CancelInvokes() {
    invokeOwner_.ExpireRefs();
}

void Component::ResumeFrames() {
    // A component that is not live only notes the wish; Settle enlists it when it goes live.
    if (!std::exchange(wantsFrames_, true) && live_) Scene::Instance().Enlist(*this);
}

void Component::CreateIfVisible() {
    if (created_ || removed_ || !object_->Visible()) return;
    // Set before the hook, so that a hook that changes visibility cannot cause a second creation.
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::Retire() {
    CancelInvokes();
    MarkGone();
}

void Component::Settle() {
    CreateIfVisible();
    const bool wasShown = std::exchange(shown_, object_->Visible() && !removed_);
    if (shown_ && !wasShown) Guarded([this] { OnShown(); });
    if (!shown_) StopRoutines();
    // Read after OnShown, which may have changed the state through a nested Settle. If that call
    // did the work already, nothing is left to do here.
    if (live_ == (shown_ && enabled_)) return;

    live_ = !live_;
    if (live_) {
        Scene::Instance().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Scene::Instance().Delist(*this);
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace lumaloo
