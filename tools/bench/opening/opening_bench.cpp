// The worst frame while a page or a level opens. A frame's own work is everything from its start to a
// finished draw list: input, hooks, routines, destruction, a due save, laying the scene flat and
// building the list. The device's drawing is left out, and so is the wait for the embedded server,
// which a real frame would not wait for. Every frame is drawn from the game's start, the login's too,
// as the window draws them, so that the first page opened does not pay for what the login screen and
// the map have drawn before it: opening the fonts, the glyph atlas and the map's own glyphs.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/figures.hpp"
#include "board/cycle/eliminate_player.hpp"
#include "bot/level_play.hpp"
#include "drive/driver.hpp"
#include "engine/core/log.hpp"
#include "engine/draw/scene_view.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrameBudgetMilliseconds = 16;
constexpr double kSettleSeconds = 1.5;
/// The first, one with a piece in every cell, and others further up the road, some timed or with
/// wolves.
constexpr int kLevels[] = {1, 6, 12, 30, 61, 99, 150};
/// These open only over a level; the others, over the map.
constexpr std::string_view kLevelPages[] = {"BeforeDefeatedController", "BuyEquipEnsure",
                                            "DefeatedController", "PauseController", "VictoryController"};

/// Times every frame of the current world, and keeps the worst since it was last asked.
class FrameTimer : public Tracked {
public:
    FrameTimer() {
        World& world = World::Current();
        world.onFrameStart.Connect(*this, [this] { start_ = Clock::now(); });
        world.onFrameEnd.Connect(*this, [this] {
            view_.Refresh();
            view_.Draw(list_);
            worst_ = std::max(worst_, Milliseconds(Clock::now() - start_).count() + carried_);
            carried_ = 0;
        });
    }

    /// Work done between frames, as a tap handler would do it inside one, counts towards the next.
    void Carry(const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        carried_ += Milliseconds(Clock::now() - start).count();
    }

    double TakeWorst() { return std::exchange(worst_, 0); }

private:
    Clock::time_point start_;
    double carried_ = 0;
    double worst_ = 0;
    SceneView view_;
    DrawList list_;
};

struct Opening {
    std::string what;
    double worstMilliseconds;
};

std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PAGE_TEMPLATES)) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

/// Offers that the map makes on its own come up while it settles, so it is cleared until it stays bare.
void BackToMap(Driver& driver) {
    for (int tries = 0; tries < 5; ++tries) {
        PageManager::Instance().CloseAllPage();
        BoxManager::Instance().RemoveMessageboxDirectly();
        driver.Wait(kSettleSeconds);
        if (!PageManager::Instance().CurrentPage() && BoxManager::Instance().OpenText().empty()) return;
    }
    throw std::runtime_error("the map does not stay bare");
}

/// From the bare map: first the pre-level page, as a tap on the level's button opens it, and then the
/// level itself, as that page's start button does it once its animation has played.
void OpenLevel(Driver& driver, FrameTimer& timer, int level, std::vector<Opening>& openings) {
    driver.Run("pref DataNumpower 30");
    if (LocalDataBase::Instance().copyModels.empty()) LocalDataBase::InitCopyDatas();
    timer.TakeWorst();
    timer.Carry([level] {
        LocalDataBase::Instance().SetSelectCopyLevel(level);
        PageManager::Instance().OpenPage("CopyBeforeController");
    });
    driver.Wait(kSettleSeconds);
    openings.push_back({fmt::format("the pre-level page of level {}", level), timer.TakeWorst()});
    BackToMap(driver);

    timer.Carry([level] {
        SelectLevel(level);
        PageManager::Instance().CloseAllPage();
        SceneManager::Instance().UIToGame();
    });
    SkipStory([&] { driver.Step(); });
    WaitForBoard([&] { driver.Step(); });
    openings.push_back({fmt::format("level {}", level), timer.TakeWorst()});

    timer.Carry([] { EliminatePlayer::Current().ReturnToMain(false); });
    driver.Wait(kSettleSeconds);
    openings.push_back({fmt::format("the map after level {}", level), timer.TakeWorst()});
    BackToMap(driver);
}

int Run() {
    std::string folder = std::filesystem::temp_directory_path() / "lumaloo-opening-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder");
    std::vector<Opening> openings;
    int errors = 0;
    {
        Driver driver({.world = {.dataDir = folder, .seed = 1}}, [] { Log::Instance().enabled = false; });
        FrameTimer timer;
        driver.Run("login");
        for (const std::string& page : PageNames()) {
            const bool overLevel = std::ranges::find(kLevelPages, page) != std::end(kLevelPages);
            if (overLevel) driver.Run("level 6");
            if (!PageManager::Instance().GetPage(page)) continue;
            timer.TakeWorst();
            timer.Carry([&] { PageManager::Instance().OpenPage(page); });
            driver.Wait(kSettleSeconds);
            openings.push_back({"the page " + page, timer.TakeWorst()});
            if (overLevel) EliminatePlayer::Current().ReturnToMain(false);
            BackToMap(driver);
        }
        for (const int level : kLevels) OpenLevel(driver, timer, level, openings);
        errors = static_cast<int>(driver.State()["errors"].AsInteger());
    }
    std::filesystem::remove_all(folder);

    for (const Opening& opening : openings)
        fmt::print("{:>8.2f} ms  {}\n", opening.worstMilliseconds, opening.what);
    if (errors) fmt::print("{} errors escaped while the pages opened\n", errors);
    const auto worst = std::ranges::max_element(openings, {}, &Opening::worstMilliseconds);
    fmt::print("The worst: {}\n", worst->what);
    return bench::AtMost("worst frame's own work as a page or level opens", worst->worstMilliseconds,
                         kFrameBudgetMilliseconds, "ms")
               ? 0
               : 1;
}

}  // namespace
}  // namespace lumaloo

int main() try { return lumaloo::Run(); } catch (const std::exception& error) {
    fmt::print(stderr, "opening_bench: {}\n", error.what());
    return 1;
}
