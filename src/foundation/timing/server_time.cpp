/*
 * Converts Unix timestamps to DateTime ticks, and keeps the shared distance that CorrectTime
 * measures and CurrentTime adds to the device's clock. Until the first correction the distance is
 * 0 and the device's own time comes out.
 */
#include "foundation/timing/server_time.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/clock.hpp"

namespace lumaloo {
namespace {

int64_t UtcTicks(int64_t unixMilliseconds) {
    constexpr int64_t kFirst = -DateTime::kUnixEpochTicks / DateTime::kTicksPerMillisecond;
    constexpr int64_t kLast = kFirst + DateTime::kMaxTicks / DateTime::kTicksPerMillisecond;
    // The limits are checked before the multiplication below, which they keep from overflowing.
    if (unixMilliseconds < kFirst || unixMilliseconds > kLast) {
        throw std::out_of_range(fmt::format("the server time {} is no date", unixMilliseconds));
    }
    return DateTime::kUnixEpochTicks + unixMilliseconds * DateTime::kTicksPerMillisecond;
}

int64_t ZoneOffsetTicks() {
    const int64_t seconds = Clock::Instance().UnixSeconds();
    // Both terms describe the same second, so their difference is the zone alone: at UTC+8, eight
    // hours of ticks.
    return DateTime::LocalFromUnixSeconds(seconds).ticks - UtcTicks(seconds * 1000);
}

}  // namespace

void ServerTimerTool::CorrectTime(int64_t serverUnixMilliseconds) {
    Instance().distanceTicks_ = UtcTicks(serverUnixMilliseconds) - DateTime::UtcNow().ticks;
}

DateTime ServerTimerTool::CurrentTime() {
    return {DateTime::Now().ticks + Instance().distanceTicks_};
}

DateTime ServerTimerTool::Java2CSTime(int64_t unixMilliseconds) {
    return {UtcTicks(unixMilliseconds) + ZoneOffsetTicks()};
}

int64_t MkTools::GetTimeStamp() {
    return Clock::Instance().UnixSeconds();
}

int64_t MkTools::GetTimeStampMill() {
    return Clock::Instance().UnixMilliseconds();
}

}  // namespace lumaloo
