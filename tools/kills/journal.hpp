#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>

#include "engine/files/preference_file.hpp"

namespace lumaloo {

/// A time by the game's clock, and by the machine's.
struct Moment {
    double gameSeconds = 0;
    double realSeconds = 0;
};

double MachineSeconds();

/// Stands for all that a save holds, except the stamina clock, which is allowed to lag.
size_t DigestOf(PreferenceMap values);

/// What a game held at the end of each frame, kept in memory that outlives its process.
class Journal {
public:
    struct Entry {
        Moment since;
        size_t digest = 0;
    };

    /// Shared with the processes that are forked afterwards.
    static std::shared_ptr<Journal> MakeShared();

    void Note(double gameSeconds, const PreferenceMap& values);
    /// One for each change, oldest first.
    std::span<const Entry> Entries() const { return {entries_.data(), count_}; }

    std::atomic<double> lastFrameSeconds = 0;
    std::atomic<double> killedAtRealSeconds = 0;

private:
    static constexpr size_t kMostEntries = 4096;

    std::array<Entry, kMostEntries> entries_;
    std::atomic<size_t> count_ = 0;
};

}  // namespace lumaloo
