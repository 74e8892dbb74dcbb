#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.hpp"

namespace lumaloo {

/// The date by a clock that the player cannot set: the page at the setting "network_time.address".
class TimeHelper {
public:
    /// Holds up the frame, for a few seconds at most. Without an answer: not ok, and 2011-01-01.
    static DateTime GetBeijingTime(bool& ok);
};

/// Reads "t0=…; nyear=2026; nmonth=3; nday=2; nwday=1; nhrs=12; nmin=0; nsec=0;", by position.
std::optional<DateTime> ParseTimePage(std::string_view page);

}  // namespace lumaloo
