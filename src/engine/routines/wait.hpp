#pragma once

#include <functional>
#include <vector>

#include "engine/routines/routine.hpp"

// What a task can wait for: `co_await Seconds(0.4f);`
namespace lumaloo {

class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> ready, bool atLeastOneFrame)
        : ready_(std::move(ready)), atLeastOneFrame_(atLeastOneFrame) {}

    bool await_ready() const { return !atLeastOneFrame_ && ready_(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().routine->Park(waiting, std::move(ready_));
    }
    void await_resume() const {}

private:
    std::function<bool()> ready_;
    bool atLeastOneFrame_;
};

Wait NextFrame();
/// Game time, which stands still while the time scale is 0. At least one frame.
Wait Seconds(double seconds);
/// Real time, whatever the time scale. At least one frame.
Wait RealSeconds(double seconds);
/// Checked now, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Awaiting a started routine waits until it has ended or been stopped.
Wait operator co_await(RoutineHandle routine);

/// Runs the tasks side by side and ends when all have. They stop with the task that waits for them.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace lumaloo
