/*
 * Keeps game time, real time and the wall clock, which is a base time plus an offset that
 * `SkipWallClock` moves; `Advance` adds one frame to the first two.
 */
#include "engine/core/clock.hpp"

#include <chrono>
#include <cmath>

namespace lumaloo {
namespace {

int64_t MachineUnixMilliseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace

Clock::Clock() : wallOffsetMicroseconds_(std::make_shared<std::atomic<int64_t>>(0)) {
    const std::optional<int64_t> start = World::Current().Options().simulatedUnixMilliseconds;
    // Captures the shared offset rather than `this`, so that copies outlive the clock yet still
    // follow its skips.
    wallClock_ = [start, offset = wallOffsetMicroseconds_] {
        return (start ? *start : MachineUnixMilliseconds()) + *offset / 1000;
    };
}

void Clock::SkipWallClock(double seconds) {
    *wallOffsetMicroseconds_ += std::llround(seconds * 1e6);
}

void Clock::Advance(float realSeconds) {
    ++frame_;
    realDeltaSeconds_ = realSeconds;
    deltaSeconds_ = suspended ? 0 : realSeconds * timeScale;
    realSeconds_ += realDeltaSeconds_;
    gameSeconds_ += deltaSeconds_;
    // A simulated start stands still, so each frame moves the offset on, even while game time is
    // suspended.
    if (World::Current().Options().simulatedUnixMilliseconds) SkipWallClock(realSeconds);
}

}  // namespace lumaloo
