#pragma once

#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/routines/routine.hpp"

namespace lumaloo {

/// Keeps the routines, and once a frame resumes those whose wait is over, oldest first.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs the task at once up to its first wait. It is stopped when the owner expires.
    RoutineHandle Start(Task<> task, Watch owner);

    void RunFrame();
    /// Frees the routines whose owner has just expired, while what their locals refer to is still there.
    void StopOrphans();
    /// Stops every routine and starts no more.
    void ShutDown();

    size_t Count() const { return routines_.size(); }

private:
    std::vector<std::shared_ptr<Routine>> routines_;
    bool shutDown_ = false;
};

/// Starts a task that belongs to the world itself.
template <class T>
RoutineHandle Spawn(Task<T> task) {
    return Scheduler::Instance().Start(IgnoreResult(std::move(task)), Watch());
}

/// Starts a task that stops when its owner is destroyed.
template <class T>
RoutineHandle Spawn(const Tracked& owner, Task<T> task) {
    return Scheduler::Instance().Start(IgnoreResult(std::move(task)), Watch::Lifetime(owner));
}

}  // namespace lumaloo
