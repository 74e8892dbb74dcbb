// How soon the game shows its first frame, beside a bare window, and what its login screen costs at
// rest and minimised. Everything is measured from outside, on an X server of its own: it needs Xvfb.
#include <algorithm>
#include <filesystem>

#include "bench/figures.hpp"
#include "bench/virtual_screen.hpp"
#include "engine/files/files.hpp"

namespace {

using namespace std::chrono_literals;
using lumaloo::bench::Arguments;
using lumaloo::bench::Process;
using lumaloo::bench::Seconds;
using lumaloo::bench::VirtualScreen;

// Odd, so that index kRounds / 2, here 4, is the true middle of the sorted times.
constexpr int kRounds = 9;
constexpr Seconds kSettling = 3s;
constexpr Seconds kResting = 10s;
constexpr double kMostSecondsBehind = 0.2;
constexpr double kMostRestingPercent = 5;
/// Minimised, the game goes on without drawing.
constexpr double kMostMinimisedPercent = 2;

// The screen must be dark before the clock starts, or a window still up from an earlier call would
// end the second wait at once. The time covers the launch of the process but not its end, since
// the result is worked out before the process object is destroyed.
double SecondsToFirstFrame(const VirtualScreen& screen, const Arguments& program) {
    screen.WaitUntilLit(false);
    const auto start = std::chrono::steady_clock::now();
    const Process process(program);
    screen.WaitUntilLit(true);
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

// Divides processor time by elapsed time: 0.3 s used in the 10 s gives 0.03. Starting up, and
// minimising when asked, settle first, so that their cost stays out of the reading.
double ShareOfACoreAtRest(const VirtualScreen& screen, const Arguments& program, bool minimised) {
    const Process process(program);
    std::this_thread::sleep_for(kSettling);
    if (minimised) {
        screen.Minimise(process);
        std::this_thread::sleep_for(kSettling);
    }
    const Seconds before = process.ProcessorTime();
    std::this_thread::sleep_for(kResting);
    return (process.ProcessorTime() - before) / kResting;
}

}  // namespace

int main() try {
    std::string dataDir = std::filesystem::temp_directory_path() / "lumaloo-startup-XXXXXX";
    if (!mkdtemp(dataDir.data())) throw std::runtime_error("cannot make a folder");
    const std::string bare = lumaloo::ProgramFolder() + "/bare_window";
    // Built only after mkdtemp, which writes the folder's real name over the X's in place; an
    // earlier copy would hold the bare pattern.
    const Arguments game{lumaloo::ProgramFolder() + "/lumaloo", "--size", "540x960", "--data-dir", dataDir};

    struct Contender {
        const char* name;
        Arguments program;
        std::vector<double> seconds;
    };
    // The order counts: the first start comes straight before the later one, which gets the folder
    // as that start left it, and the figures below pick contenders by index.
    Contender contenders[] = {{"bare window, no renderer", {bare}},
                              {"bare window with a renderer", {bare, "renderer"}},
                              {"the game, first start ever", game},
                              {"the game, a later start", game}};
    const VirtualScreen screen;
    // Taking turns, they all meet the same noise.
    for (int round = 0; round < kRounds; ++round) {
        // Removes the folder itself as well as its contents, so each round's first start is given
        // a path that does not exist yet.
        std::filesystem::remove_all(dataDir);
        for (Contender& contender : contenders)
            contender.seconds.push_back(SecondsToFirstFrame(screen, contender.program));
    }
    fmt::print("First frame, the best and the median of {}:\n", kRounds);
    for (Contender& contender : contenders) {
        // Puts the best at index 0 and the median at index 4; the figures below rely on this order
        // too.
        std::ranges::sort(contender.seconds);
        fmt::print("  {:30}{:.3f} s  {:.3f} s\n", contender.name, contender.seconds[0],
                   contender.seconds[kRounds / 2]);
    }
    const double restingShare = ShareOfACoreAtRest(screen, game, false);
    fmt::print("The login screen at rest: {:.1f}% of a core\n", 100 * restingShare);
    const double minimisedShare = ShareOfACoreAtRest(screen, game, true);
    fmt::print("The login screen minimised: {:.1f}% of a core\n", 100 * minimisedShare);
    std::filesystem::remove_all(dataDir);

    // The game draws through a renderer, so the bare window that does the same is its yardstick.
    const auto median = [](const Contender& contender) { return contender.seconds[kRounds / 2]; };
    const double yardstick = median(contenders[1]);
    using lumaloo::bench::AtMost;
    // Only the difference is judged: medians of 0.450 s and 0.300 s give 0.150 s, within the 0.2 s
    // allowed.
    bool passed = AtMost("first frame of a first start, after a bare window's",
                         median(contenders[2]) - yardstick, kMostSecondsBehind, "s", 3);
    // With &= this figure is judged and printed even when the one before it has missed.
    passed &= AtMost("first frame of a later start, after a bare window's", median(contenders[3]) - yardstick,
                     kMostSecondsBehind, "s", 3);
    passed &= AtMost("the login screen at rest", 100 * restingShare, kMostRestingPercent, "% of a core", 1);
    passed &= AtMost("the login screen minimised, the world still stepping", 100 * minimisedShare,
                     kMostMinimisedPercent, "% of a core", 1);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // A failed run and a missed ceiling give the same status; this line on stderr tells them
    // apart.
    fmt::print(stderr, "startup_bench: {}\n", error.what());
    return EXIT_FAILURE;
}
