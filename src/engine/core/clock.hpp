#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/world.hpp"

namespace lumaloo {

/// The one source of time. Game time follows the time scale; real time does not.
class Clock : public Service<Clock> {
public:
    Clock();

    float DeltaSeconds() const { return deltaSeconds_; }
    float RealDeltaSeconds() const { return realDeltaSeconds_; }
    /// Since the world was made.
    double GameSeconds() const { return gameSeconds_; }
    double RealSeconds() const { return realSeconds_; }
    uint64_t Frame() const { return frame_; }

    int64_t UnixMilliseconds() const { return wallClock_(); }
    int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
    /// The wall clock in Unix milliseconds, for any thread and for longer than the world lives.
    const std::function<int64_t()>& WallClock() const { return wallClock_; }
    /// Moves the wall clock alone, as a night's sleep would.
    void SkipWallClock(double seconds);

    void Advance(float realSeconds);

    /// 0 stops game time, and with it tweens, timers and the board.
    float timeScale = 1;
    /// Stops game time whatever its scale, while something outside the game has the screen.
    bool suspended = false;

private:
    float deltaSeconds_ = 0;
    float realDeltaSeconds_ = 0;
    double gameSeconds_ = 0;
    double realSeconds_ = 0;
    uint64_t frame_ = 0;
    std::shared_ptr<std::atomic<int64_t>> wallOffsetMicroseconds_;
    std::function<int64_t()> wallClock_;
};

}  // namespace lumaloo
