/*
 * Builds waits from conditions: clock waits compare a reading with a fixed end, waiting for a
 * routine tests its handle, and WhenAll spawns its tasks side by side and awaits each handle in
 * turn.
 */
#include "engine/routines/wait.hpp"

#include "engine/core/clock.hpp"
#include "engine/routines/scheduler.hpp"

namespace lumaloo {
namespace {

Wait ForClock(double (Clock::*reading)() const, double seconds) {
    // Frame times are rounded; without slack, six frames of 1/60 s could fall short of 0.1 s.
    constexpr double kSlackSeconds = 1e-5;
    const Clock& clock = Clock::Instance();
    // Seconds(0.1) at a reading of 5 ends once the clock reaches 5.09999.
    const double end = (clock.*reading)() + seconds - kSlackSeconds;
    return {[&clock, reading, end] { return (clock.*reading)() >= end; }, true};
}

}  // namespace

Wait NextFrame() {
    return {nullptr, true};
}
Wait Seconds(double seconds) {
    return ForClock(&Clock::GameSeconds, seconds);
}
Wait RealSeconds(double seconds) {
    return ForClock(&Clock::RealSeconds, seconds);
}
Wait Until(std::function<bool()> condition) {
    return {std::move(condition), false};
}

Wait operator co_await(RoutineHandle routine) {
    return Until([routine = std::move(routine)] { return !routine.Running(); });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Owns the spawned routines: when this task is destroyed, waiter goes with it and they stop.
    const Tracked waiter;
    std::vector<RoutineHandle> routines;
    routines.reserve(tasks.size());
    for (Task<>& task : tasks) routines.push_back(Spawn(waiter, std::move(task)));
    // An error in one task ends only its own routine and does not reach the caller.
    for (const RoutineHandle& routine : routines) co_await routine;
}

}  // namespace lumaloo
