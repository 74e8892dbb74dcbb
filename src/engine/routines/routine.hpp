#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/routines/task.hpp"

namespace lumaloo {

/// A started task, with the chain of tasks that it is waiting for. Only the scheduler and the waits
/// use it; game code holds a RoutineHandle.
class Routine {
public:
    Routine(Task<> task, Watch owner);

    /// Runs until the next wait or the end. An error that escapes is logged and ends the routine.
    void Resume();
    /// Notes where to go on, and when: in a later frame in which `ready` (if given) holds.
    void Park(std::coroutine_handle<> waiting, std::function<bool()> ready);
    void ResumeIfReady(uint64_t frame);

    /// A routine that stops itself goes on to its next wait.
    void Stop();
    bool Ended() const { return stopped_ || owner_.Expired(); }

private:
    Task<> task_;
    Watch owner_;
    std::coroutine_handle<> waiting_;
    std::function<bool()> ready_;
    uint64_t parkedInFrame_ = 0;
    bool running_ = false;
    bool stopped_ = false;
};

/// Refers to a routine without keeping it going. An empty handle counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Routine>& routine) : routine_(routine) {}

    bool Running() const;
    void Stop() const;

private:
    std::weak_ptr<Routine> routine_;
};

}  // namespace lumaloo
