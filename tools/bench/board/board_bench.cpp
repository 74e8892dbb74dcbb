// What a level costs in the whole game, HUD and effects included: its heaviest move, and play without
// drawing.

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include "bench/figures.hpp"
#include "bench/runs.hpp"
#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "bot/level_play.hpp"
#include "drive/driver.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/draw/scene_view.hpp"
#include "engine/draw/screen.hpp"

namespace lumaloo {
namespace {

constexpr int kWild = 40;
/// A level with a piece in every cell.
constexpr int kFullLevel = 6;
constexpr int kLevelsPlayed = 12;

/// The game in a data folder of its own.
class Game {
public:
    Game() : driver({.world = {.dataDir = folder_.path, .seed = 1}}) { Log::Instance().enabled = false; }

    void Start(int level) { driver.Run("level " + std::to_string(level)); }

private:
    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::string path =
            std::filesystem::temp_directory_path() / ("lumaloo-bench-" + std::to_string(getpid()));
    } folder_;

public:
    Driver driver;
};

/// The draw calls that the board takes by itself: cells, pieces, effects and floating scores.
size_t BoardDrawCalls(const SceneView& view) {
    DrawList list;
    list.Reset(Screen::Instance().PixelSize());
    for (const SceneView::Entry& entry : view.Entries()) {
        if (!entry.drawable || !entry.object->IsWithin(Map::Instance().Object())) continue;
        Canvas canvas(list, entry.toPixels, entry.rect, entry.tint, entry.clipPixels);
        entry.drawable->Draw(canvas);
    }
    return list.Batches().size();
}

/// Every frame from the swap until the board has settled: update and draw list, without the device.
void WildWithWild(benchmark::State& state) {
    Game game;
    game.driver.Run("login");
    game.Start(kFullLevel);
    SceneView view;
    DrawList list;
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        World::Current().Step(Driver::kFrameSeconds);
        view.Refresh();
        view.Draw(list);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    frame();
    state.counters["calls at rest, screen"] = static_cast<double>(list.Batches().size());

    std::vector<double> milliseconds;
    size_t mostDrawCalls = 0;
    size_t mostOnBoard = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // The level must not end.
        MissionManager::Instance().InitScore(LevelData::Instance().requestMissions, 99);
        LevelData::Instance().requestScore = INT32_MAX;
        for (const int col : {0, 1}) Map::Instance().GetSquare(0, col).item->ChangedInitID(kWild);
        TapPieces({{0, 0}, {0, 1}});
        do {
            milliseconds.push_back(frame());
            mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
            mostOnBoard = std::max(mostOnBoard, BoardDrawCalls(view));
        } while (!EliminatePlayer::Current().WaitsForInput());
    }
    std::ranges::sort(milliseconds);
    state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99 ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst ms"] = milliseconds.back();
    state.counters["most calls, board"] = static_cast<double>(mostOnBoard);
    state.counters["most calls, screen"] = static_cast<double>(mostDrawCalls);
}

/// The bot plays the first levels through, intros and bonuses included. Game time is set beside the
/// time on the wall, of every thread, the embedded server's included.
void PlayWithoutDrawing(benchmark::State& state) {
    Game game;
    double gameSeconds = 0, wallSeconds = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double gameStart = Clock::Instance().RealSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        for (int level = 1; level <= kLevelsPlayed; ++level) {
            game.Start(level);
            game.driver.Run("autoplay");
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        gameSeconds += Clock::Instance().RealSeconds() - gameStart;
    }
    state.counters["times real time"] = gameSeconds / wallSeconds;
}

/// The last of the cores that the program may use. Threads started later inherit it.
void KeepToOneCore() {
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    int last = 0;
    for (int core = 0; core < CPU_SETSIZE; ++core) last = CPU_ISSET(core, &cores) ? core : last;
    CPU_ZERO(&cores);
    CPU_SET(last, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

BENCHMARK(WildWithWild)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayWithoutDrawing)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumaloo

// Everything runs on one core, so that play without drawing is measured as the floor asks.
int main(int argc, char** argv) {
    using namespace lumaloo::bench;
    lumaloo::KeepToOneCore();
    KeptRuns runs;
    RunBenchmarks(argc, argv, runs);
    const std::string wild = "WildWithWild/iterations:40", play = "PlayWithoutDrawing/iterations:3";
    return JudgeFigures([&] {
        bool passed = AtMost("board frame through a wild-with-wild clear, 99th percentile",
                             runs.Counter(wild, "p99 ms"), 1, "ms", 3);
        passed &=
            AtMost("the board's own draw calls", runs.Counter(wild, "most calls, board"), 20, "calls", 0);
        passed &= AtLeast("play without drawing on one core", runs.Counter(play, "times real time"), 300,
                          "times real time");
        return passed;
    });
}
