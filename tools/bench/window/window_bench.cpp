// A board frame and the game's peak memory under an X server of its own, beside a bare program that
// draws as many quads of the same mean area, in as many calls, at the same window size. The two take turns,
// so that they meet the same noise, and the median of their rounds is kept. It needs Xvfb.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "bench/figures.hpp"
#include "bench/virtual_screen.hpp"
#include "engine/files/files.hpp"

namespace {

constexpr int kRounds = 5;
constexpr int kBareFrames = 300;
constexpr double kMostTimesTheBare = 1.5;
constexpr double kMostMebibytesMore = 80;

/// Runs a program to its end and gives what it printed.
std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), &pclose);
    std::string text;
    for (char line[512]; output && std::fgets(line, sizeof line, output.get());) text += line;
    if (text.empty()) throw std::runtime_error("no result from: " + command);
    return text;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main() try {
    const lumaloo::bench::VirtualScreen screen;
    // Waiting for the display's beat would hide what a frame costs.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const std::string folder = lumaloo::ProgramFolder();
    std::vector<double> gameMilliseconds, bareMilliseconds, gameKibibytes, bareKibibytes;
    for (int round = 0; round < kRounds; ++round) {
        std::istringstream game(OutputOf(folder + "/board_window"));
        double milliseconds = 0, kibibytes = 0;
        int quads = 0, calls = 0, width = 0, height = 0;
        double side = 0;
        std::string renderer;
        game >> milliseconds >> quads >> calls >> side >> width >> height >> kibibytes >> renderer;
        fmt::print(
            "the game: {:.3f} ms a frame, {} quads of {:.0f} pixels across in {} calls, {}x{} pixels, "
            "{:.0f} KiB at most, drawn by {}\n",
            milliseconds, quads, side, calls, width, height, kibibytes, renderer);
        gameMilliseconds.push_back(milliseconds);
        gameKibibytes.push_back(kibibytes);

        std::istringstream bare(OutputOf(fmt::format("{}/bare_quads {} {} {} {} {:.1f} {}", folder, width,
                                                     height, quads, calls, side, kBareFrames)));
        bare >> milliseconds >> kibibytes;
        fmt::print("the bare program: {:.3f} ms a frame, {:.0f} KiB at most\n", milliseconds, kibibytes);
        bareMilliseconds.push_back(milliseconds);
        bareKibibytes.push_back(kibibytes);
    }
    using lumaloo::bench::AtMost;
    bool passed = AtMost("board frame under Xvfb, times a bare program's",
                         Median(gameMilliseconds) / Median(bareMilliseconds), kMostTimesTheBare, "times");
    passed &= AtMost("peak memory at the default size, beyond a bare program's",
                     (Median(gameKibibytes) - Median(bareKibibytes)) / 1024, kMostMebibytesMore, "MiB", 1);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "window_bench: {}\n", error.what());
    return EXIT_FAILURE;
}
