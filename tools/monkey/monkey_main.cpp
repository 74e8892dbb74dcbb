// lumaloo-monkey INPUTS SEED: plays the whole game at random, and says what it saw on the way.

#include <csignal>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "drive/driver.hpp"
#include "monkey/monkey.hpp"

namespace lumaloo {
namespace {

// Runs one seeded play and reports on it. The arguments give the number of inputs and the seed,
// the play returns a report, and the figures are printed before growth is judged. A play that
// throws leaves no report to print, so only its message comes out, on stderr with a failing
// status.
constexpr double kMegabyte = 1 << 20;

/// The least and the most of a figure at the returns to the map, in each half of the inputs.
std::string Spread(const MonkeyReport& report, size_t MapReturn::* figure, double unit) {
    std::string text;
    for (const bool later : {false, true}) {
        // Stays empty when no return fell in this half, which then reads "none" in place of a
        // range.
        std::optional<std::pair<size_t, size_t>> range;
        for (const MapReturn& back : report.returns) {
            // The same split as in CheckGrowth, so the printed halves are the judged ones: of 101
            // inputs, a return after input 50 is already in the later half.
            if ((back.input >= report.inputs / 2) != later) continue;
            const size_t value = back.*figure;
            range = range ? std::pair{std::min(range->first, value), std::max(range->second, value)}
                          : std::pair{value, value};
        }
        // A unit above 1 gets one decimal and a plain count none: 1572864 bytes print as 1.5
        // megabytes.
        text += range ? fmt::format("{:.{}f} to {:.{}f}", range->first / unit, static_cast<int>(unit > 1),
                                    range->second / unit, static_cast<int>(unit > 1))
                      : "none";
        if (!later) text += ", then ";
    }
    return text;
}

void PrintReport(uint64_t seed, const MonkeyReport& report) {
    std::set<std::string> pages;
    for (const std::string& place : report.placesSeen) {
        const size_t slash = place.find('/');
        // Keeps the page's name alone: "ui/Shop box Tip" gives "Shop". Without a space, the length
        // wraps to a huge number and substr stops at the end.
        if (slash != std::string::npos) pages.insert(place.substr(slash + 1, place.find(' ') - slash - 1));
    }
    fmt::print(
        "seed {}: {} inputs in {:.0f} s, {} levels entered ({} different), {} pages and {} places seen, "
        "{} restarts\n",
        seed, report.inputs, report.seconds, report.levelsEntered, report.distinctLevels, pages.size(),
        report.placesSeen.size(), report.restarts);
    fmt::print("seed {}: {} returns to the map; objects {}; heap {} MB\n", seed, report.returns.size(),
               Spread(report, &MapReturn::objects, 1), Spread(report, &MapReturn::heapBytes, kMegabyte));
    fmt::print("seed {}: resident {} MB\n", seed, Spread(report, &MapReturn::residentBytes, kMegabyte));
    for (const MapReturn& back : report.returns) {
        fmt::print(
            "seed {}: back on the map after input {}: {} objects, {:.1f} MB on the heap, {:.0f} MB "
            "resident\n",
            seed, back.input, back.objects, back.heapBytes / kMegabyte, back.residentBytes / kMegabyte);
    }
    for (const std::string& place : report.placesSeen) fmt::print("seed {}: saw {}\n", seed, place);
    for (const std::string& warning : report.warnings) fmt::print("seed {}: warned at {}\n", seed, warning);
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) try {
    using namespace lumaloo;
    // Otherwise a write to a closed socket or pipe would end the process before any report.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 3) throw std::runtime_error("usage: lumaloo-monkey INPUTS SEED");
    const int seed = IntegerArgument(argv[2]);
    const MonkeyReport report = PlayWholeGameAtRandom(IntegerArgument(argv[1]), seed);
    PrintReport(seed, report);
    // Throws on growth, so it must follow the printing for the figures behind a failure to be
    // seen.
    CheckGrowth(report);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
