// The game in a real window, played by the driver, for the window benchmark. It logs in, starts a
// level with a piece in every cell, and times every frame of a wild-with-wild clear: input, the world's
// step, the draw list and the drawing through the device.
//
// board_window prints the mean milliseconds of a frame; the mean quads of a frame, the most draw calls
// of one, and the side of a square of the quads' mean area on the screen, in pixels; the window's size in
// pixels; and the most memory that the game held, in KiB, embedded server included.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "bot/level_play.hpp"
#include "drive/driver.hpp"
#include "engine/core/log.hpp"
#include "engine/draw/scene_view.hpp"
#include "engine/draw/screen.hpp"
#include "engine/window/window.hpp"

namespace lumaloo {
namespace {

constexpr int kWild = 40;
/// A level with a piece in every cell.
constexpr int kFullLevel = 6;
constexpr int kRounds = 4;

/// The wild pieces swap in the top corner, and every frame runs until the board has settled.
template <class Frame>
void ClearWithWilds(Frame frame) {
    // The level must not end.
    MissionManager::Instance().InitScore(LevelData::Instance().requestMissions, 99);
    LevelData::Instance().requestScore = INT32_MAX;
    for (const int col : {0, 1}) Map::Instance().GetSquare(0, col).item->ChangedInitID(kWild);
    TapPieces({{0, 0}, {0, 1}});
    do frame();
    while (!EliminatePlayer::Current().WaitsForInput());
}

void Run(const std::string& folder) {
    Driver driver({.world = {.dataDir = folder, .seed = 1}}, [] { Log::Instance().enabled = false; });
    Window window("Lumaloo", std::nullopt);
    driver.Run("login");
    driver.Run(fmt::format("level {}", kFullLevel));

    SceneView view;
    DrawList list;
    size_t calls = 0, timedQuads = 0;
    double milliseconds = 0, area = 0;
    int frames = 0;
    const auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        window.RunFrame(Driver::kFrameSeconds);
        milliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        view.Refresh();
        view.Draw(list);
        calls = std::max(calls, list.Batches().size());
        for (const Batch& batch : list.Batches()) {
            for (size_t corner = 0; corner + 3 < batch.vertices.size(); corner += 4) {
                // Only what is on the screen costs anything to fill.
                const auto onScreen = [&](Vec2 point) {
                    return Vec2(std::clamp(point.x, 0.0f, list.PixelSize().x),
                                std::clamp(point.y, 0.0f, list.PixelSize().y));
                };
                const Vec2 diagonal =
                    onScreen(batch.vertices[corner + 2].position) - onScreen(batch.vertices[corner].position);
                area += std::abs(diagonal.x * diagonal.y);
            }
        }
        timedQuads += list.QuadCount();
    };
    // Once untimed, so that every picture is on the device.
    ClearWithWilds([&] { window.RunFrame(Driver::kFrameSeconds); });
    for (int round = 0; round < kRounds; ++round) ClearWithWilds(timed);

    const Vec2 pixels = Screen::Instance().PixelSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(SDL_GetWindowFromID(1)), &info);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{:.4f} {} {} {:.1f} {} {} {} {}\n", milliseconds / frames, timedQuads / frames, calls,
               std::sqrt(area / static_cast<double>(timedQuads)), pixels.x, pixels.y, usage.ru_maxrss,
               info.name ? info.name : "none");
}

}  // namespace
}  // namespace lumaloo

int main() {
    std::string folder = std::filesystem::temp_directory_path() / "lumaloo-window-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;
    int status = 0;
    try {
        lumaloo::Run(folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "board_window: {}\n", error.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
