// lumaloo-kills COUNT SEED: kills the game that many times, and judges what each kill left on the disk.

#include <algorithm>
#include <csignal>
#include <optional>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/driver.hpp"
#include "engine/core/random.hpp"
#include "engine/files/files.hpp"
#include "kills/victim.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo {
namespace {

/// Each game starts from what the kill before it left, and now and then from nothing.
constexpr int kKillsPerFolder = 10;
constexpr int kLatestKillMilliseconds = 30'000;
constexpr int kFrameMicroseconds = 16'667;
constexpr int kWriteMicroseconds = 3000;
constexpr double kMostLostSeconds = 1;

void Require(bool holds, std::string_view problem) {
    if (!holds) throw std::runtime_error(std::string(problem));
}

// Two draws of 12,000 and 4500 ms give a kill at 4.5 s. All kills share one random sequence, so
// another draw here would change the fates that a known seed repeats.
Fate DrawFate(RandomSequence& random) {
    Fate fate{.seed = static_cast<uint64_t>(random.Range(0, INT32_MAX))};
    // The lesser of two draws favours the login and the purchases, where the save changes most.
    fate.atSeconds =
        std::min(random.Range(0, kLatestKillMilliseconds), random.Range(0, kLatestKillMilliseconds)) / 1000.0;
    fate.aimsAtWrite = random.Range(0, 2) == 0;
    // An aimed kill counts this delay from when the write is seen, so it spans a write; the others
    // spread over one frame.
    fate.delayMicroseconds = random.Range(0, fate.aimsAtWrite ? kWriteMicroseconds : kFrameMicroseconds);
    return fate;
}

void RunVictim(const std::string& dataDir, const Fate& fate, Journal& journal) {
    const pid_t victim = fork();
    Require(victim >= 0, "no process could be started");
    if (victim == 0) {
        try {
            PlayUntilKilled(dataDir, fate, journal);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // The child must not return into the parent's loop. _Exit also skips the destructors,
        // which would delete the folder that the parent still needs, and does not print the
        // parent's buffered output a second time.
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(victim, &status, 0);
    // An exit or any other signal means that the game failed by itself, so its files are not
    // judged.
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game failed before it was killed");
}

/// The files are only read: mending them is left to the next game.
size_t StoredDigest(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    // A missing file counts as an empty save, as before a folder's first game; only one that
    // cannot be read is damaged.
    const std::optional<PreferenceMap> values = text ? ReadPreferenceFile(*text) : PreferenceMap();
    Require(values.has_value(), file + " is damaged");
    return DigestOf(*values);
}

/// How old the oldest change was that the save lacks.
Moment LostTime(const Journal& journal, size_t stored) {
    const auto entries = journal.Entries();
    // Searched from the newest, because the save may have held the same values more than once, and
    // the latest match is the one that lost least.
    const auto kept = std::ranges::find(entries.rbegin(), entries.rend(), stored, &Journal::Entry::digest);
    Require(kept != entries.rend(), "the save is not what the game held at the end of any frame");
    if (kept == entries.rbegin()) return {};
    // The base of a reverse iterator is the entry after the one found, so this is the oldest
    // change that was lost. With changes at 1.0, 2.0 and 2.5 s, the first one stored and the last
    // frame at 2.6 s, 0.6 s are lost.
    const Moment& firstLost = kept.base()->since;
    return {journal.lastFrameSeconds - firstLost.gameSeconds,
            journal.killedAtRealSeconds - firstLost.realSeconds};
}

struct Tally {
    int inMidWrite = 0;
    Moment mostLost;
};

void KillOnce(const std::string& dataDir, const Fate& fate, Tally& tally) {
    const std::string file = dataDir + "/preferences.txt";
    const size_t before = StoredDigest(file);
    // Made before the fork, or the child's notes would not reach this process, and made anew so
    // that no entry of an earlier kill can match.
    const std::shared_ptr<Journal> journal = Journal::MakeShared();
    RunVictim(dataDir, fate, *journal);
    // The victim notes what it loaded before its first frame, so the first entry must equal what
    // was read from the disk.
    Require(journal->Entries().front().digest == before, "the game did not load what was stored");

    const size_t stored = StoredDigest(file);
    const Moment lost = LostTime(*journal, stored);
    // Only the game's clock is judged; the loss by the machine's clock is just reported.
    Require(lost.gameSeconds <= kMostLostSeconds,
            fmt::format("{:.2f} s of play were lost", lost.gameSeconds));

    // Adds 1 if the spare differs from the main file or a new file was left behind, both signs of
    // a write cut short.
    tally.inMidWrite +=
        StoredDigest(dataDir + "/preferences.spare.txt") != stored || FileExists(file + ".new");
    // Each clock keeps its own maximum, so the two may come from different kills.
    tally.mostLost = {std::max(tally.mostLost.gameSeconds, lost.gameSeconds),
                      std::max(tally.mostLost.realSeconds, lost.realSeconds)};
}

int KillMany(int count, int seed) {
    RandomSequence random(seed);
    std::optional<TempFolder> folder;
    Tally tally;
    for (int kill = 0; kill < count; ++kill) {
        // Kills 0, 10, 20 and so on replace the folder, which destroys the one before.
        if (kill % kKillsPerFolder == 0) folder.emplace();
        // Drawn outside the try, so that the message can tell when the kill was due.
        const Fate fate = DrawFate(random);
        try {
            KillOnce(folder->Path(), fate, tally);
        } catch (const std::exception& error) {
            fmt::print("seed {}, kill {} at {:.2f} s: {}\n", seed, kill + 1, fate.atSeconds, error.what());
            return EXIT_FAILURE;
        }
    }
    fmt::print(
        "seed {}: {} kills, {} in mid-write; at most {:.2f} s lost ({:.2f} s by the machine's clock)\n", seed,
        count, tally.inMidWrite, tally.mostLost.gameSeconds, tally.mostLost.realSeconds);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) try {
    using namespace lumaloo;
    // A write to a closed pipe then returns an error instead of ending the process, and the forked
    // games inherit this.
    std::signal(SIGPIPE, SIG_IGN);
    Require(argc == 3, "usage: lumaloo-kills COUNT SEED");
    return KillMany(IntegerArgument(argv[1]), IntegerArgument(argv[2]));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
