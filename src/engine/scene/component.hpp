#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"

namespace lumaloo {

class Binder;
class SceneObject;
struct Presence;

/// A piece of behaviour on a scene object. It is live while it is enabled and its object is visible
/// (active, under active parents). What a hook lets escape is logged, and the game goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet there in the constructor: use `OnCreate`.
    SceneObject& Object() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Live() const { return live_; }

    /// Takes the component off its object at the end of the frame.
    void Remove();

    /// Runs the task up to its first wait, and stops it when the object is hidden or destroyed.
    /// On a hidden object it does not start.
    RoutineHandle StartRoutine(Task<> task);
    void StopRoutines();

    /// Like a routine, but it goes on while the object is hidden: for awaited server calls.
    template <class T>
    RoutineHandle StartTask(Task<T> task) {
        return StartOwnedTask(IgnoreResult(std::move(task)));
    }

    /// Calls back after some game time, hidden or not, unless the component is destroyed first.
    RoutineHandle Invoke(double delaySeconds, std::function<void()> callback);
    RoutineHandle InvokeRepeating(double delaySeconds, double intervalSeconds,
                                  std::function<void()> callback);
    void CancelInvokes();

    /// Adds what the component shows, takes input for or clips to its object's entry in the view.
    virtual void Present(Presence& /*presence*/) {}

    /// Names the values, fields, handlers and events that a template may use.
    virtual void Bind(Binder& /*bind*/) {}

protected:
    /// As soon as `Object()` is there, visible or not, and before a template has bound anything.
    virtual void OnAttach() {}
    /// Once, when the object is first visible. A template's fields are all bound by then.
    virtual void OnCreate() {}
    /// Each time that the object becomes visible, whether the component is enabled or not.
    virtual void OnShown() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` and before the object is first drawn.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    /// The app has gone to the background (true) or has come back.
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

    /// A component with nothing to do may ask not to get `OnFrame` until it has again.
    void PauseFrames() { wantsFrames_ = false; }
    void ResumeFrames();

private:
    friend class Scene;
    friend class SceneObject;

    /// Every frame while live, with the frame's game time. Most components have no such hook; this
    /// default notes that, and the scene never calls them again.
    virtual void OnFrame(float /*deltaSeconds*/) { PauseFrames(); }

    void CreateIfVisible();
    /// Ends its handles, tasks and delayed calls ahead of the destructor.
    void Retire();
    /// Calls the hook that brings the component in line with its own and its object's state.
    void Settle();
    RoutineHandle StartOwnedTask(Task<> task);

    static constexpr size_t kNotListed = SIZE_MAX;

    SceneObject* object_ = nullptr;
    Tracked routineOwner_;
    Tracked invokeOwner_;
    size_t frameListIndex_ = kNotListed;
    bool enabled_ = true;
    bool created_ = false;
    bool shown_ = false;
    bool live_ = false;
    bool hadFirstFrame_ = false;
    bool wantsFrames_ = true;
    bool hasRoutines_ = false;
    bool removed_ = false;
};

}  // namespace lumaloo
