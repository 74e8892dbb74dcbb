#pragma once

#include <cstdint>
#include <string>

#include "kills/journal.hpp"

namespace lumaloo {

struct Fate {
    uint64_t seed = 0;
    /// The frame of the kill, by the game's clock.
    double atSeconds = 0;
    /// Writes are too short for chance to hit many, so this kill waits a little for one to begin.
    bool aimsAtWrite = false;
    int delayMicroseconds = 0;
};

/// Logs in, buys and plays until a SIGKILL ends the process. Throws when the game fails first.
[[noreturn]] void PlayUntilKilled(const std::string& dataDir, const Fate& fate, Journal& journal);

}  // namespace lumaloo
