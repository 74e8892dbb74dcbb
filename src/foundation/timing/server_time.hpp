#pragma once

#include <cstdint>

#include "engine/core/date_time.hpp"
#include "engine/core/world.hpp"

namespace lumaloo {

/// Keeps how far a server's clock is ahead of the device's. A server time outside the years 1 to 9999
/// throws std::out_of_range.
class ServerTimerTool : public Service<ServerTimerTool> {
public:
    static void CorrectTime(int64_t serverUnixMilliseconds);
    /// The server's time, in the device's time zone.
    static DateTime CurrentTime();
    /// A server's timestamp, in the device's time zone.
    static DateTime Java2CSTime(int64_t unixMilliseconds);

private:
    int64_t distanceTicks_ = 0;
};

/// The device's clock as Unix timestamps.
class MkTools {
public:
    /// In seconds.
    static int64_t GetTimeStamp();
    static int64_t GetTimeStampMill();
};

}  // namespace lumaloo
