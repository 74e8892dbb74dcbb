#pragma once

#include "engine/core/date_time.hpp"

namespace lumaloo {

/// Grows the stamina back by the device's clock, also for the time that the game was closed.
class StaminaClock {
public:
    /// Takes up the count where the local save left it.
    void Resume();
    /// Credits what is due, and tells the seconds to the next point: 0 while the stamina is full.
    int Tick();

private:
    int UpdateTime(DateTime now);
    void Restart(DateTime now);

    /// When the count towards the next point began.
    DateTime lastAddTime_;
};

}  // namespace lumaloo
