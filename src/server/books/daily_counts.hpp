/*
 * Reads and writes one player's named counters for a single local day. The day is worked out once,
 * at construction, so an object that lives past midnight goes on with the old day.
 */
#pragma once

#include <string_view>

#include "server/books/calendar.hpp"
#include "server/books/money.hpp"
#include "server/store/database.hpp"

namespace lumaloo::server {

/// Today's named counters of one player.
class DailyCounts {
public:
    static constexpr std::string_view kPaidVideos = "paid_videos";
    static constexpr std::string_view kPaidDisplays = "paid_displays";

    DailyCounts(Database& database, PlayerId player, int64_t nowSeconds)
        : database_(database), player_(player), day_(DayOf(nowSeconds)) {}

    // A new day has no rows yet, so nothing has to be reset at midnight.
    int64_t Get(std::string_view counter) const {
        return database_.Integer(
            "SELECT count FROM daily_counts WHERE player = ? AND day = ? AND counter = ?", player_, day_,
            counter);
    }

    void Set(std::string_view counter, int64_t count) {
        database_.Run("REPLACE INTO daily_counts VALUES (?, ?, ?, ?)", player_, day_, counter, count);
    }

    /// Counts one more, unless the limit has been reached.
    bool TryAdd(std::string_view counter, int64_t limit) {
        // With a limit of 3, a count of 2 becomes 3 and gives true; the next call changes nothing
        // and gives false.
        const int64_t count = Get(counter);
        if (count < limit) Set(counter, count + 1);
        return count < limit;
    }

private:
    Database& database_;
    PlayerId player_;
    int64_t day_;
};

}  // namespace lumaloo::server
