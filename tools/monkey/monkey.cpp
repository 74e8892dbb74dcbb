#include "monkey/monkey.hpp"

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <set>
#include <unordered_map>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "board/cycle/eliminate_player.hpp"
#include "board/grid/map.hpp"
#include "bot/level_play.hpp"
#include "device/ads/ad_network.hpp"
#include "drive/finger.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/screen.hpp"
#include "engine/draw/texture.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "support/temp_folder.hpp"
#include "ui/input/input.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMALOO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMALOO_ADDRESS_SANITIZER 1
#endif
#ifdef LUMALOO_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace lumaloo {
namespace {

using Kind = InputEvent::Kind;

/// A roll out of a hundred below each of these picks the input, in this order: taps on something, taps
/// anywhere, drags, the wheel and back. A roll above all of them is a rare event.
constexpr int kTapBelow = 70;
constexpr int kTouchBelow = 78;
constexpr int kDragBelow = 92;
constexpr int kWheelBelow = 94;
constexpr int kBackBelow = 96;
/// In a level that waits for a move, this share of inputs is a good swap, so that levels are won.
constexpr float kGoodSwapShare = 0.35f;
/// On the bare map, this share of taps goes to a level, so that the monkey plays.
constexpr float kLevelShare = 0.3f;
/// How much less often a tap is made that has quit the game before.
constexpr float kQuitterWeight = 0.1f;
/// After this many inputs in one place, it looks for a way out of it.
constexpr int kRestlessInputs = 40;
/// How long a screen may go without anything to tap, while something plays or loads.
constexpr double kLongestBlindSeconds = 30;
constexpr double kBlindStepSeconds = 0.25;
/// The longest a player puts the phone down, or waits before starting the game again.
constexpr int kLongestAbsenceSeconds = 2 * 60 * 60;
constexpr size_t kRememberedInputs = 12;
constexpr size_t kMostWarnings = 50;

/// What the map holds varies with the pages kept in memory and the art loaded for them, but what is
/// lost from level to level raises the least that it holds. That least, over the returns in the second
/// half of the inputs, may exceed the least of the first half only by this much. A page stays once loaded,
/// until it is closed for good, so the objects of the pages that some return lacks are left out of every
/// return: the first visit to a page, however late it comes, raises what the map holds and loses nothing.
constexpr ptrdiff_t kFewestReturnsToJudge = 3;
constexpr size_t kObjectSlack = 100;
constexpr double kHeapSlack = 0.1;

size_t ObjectsIn(const SceneObject& object) {
    size_t count = 1;
    for (const SceneObject* child : object.Children()) count += ObjectsIn(*child);
    return count;
}

/// Every page that the page manager has loaded is an object of its own.
std::map<std::string, size_t> PageObjects() {
    std::map<std::string, size_t> pages;
    for (const SceneObject* page : PageManager::Instance().Object().Children())
        pages[page->name] += ObjectsIn(*page);
    return pages;
}

std::string ActiveRoot() {
    const SceneManager& scene = SceneManager::Instance();
    return scene.Game->Active() ? "game" : scene.UI->Active() ? "ui" : "login";
}

/// The root, the page on top, the open box and a full-screen advertisement.
std::string Place() {
    std::string place = ActiveRoot();
    if (const Page* page = PageManager::Instance().CurrentPage()) place += "/" + page->Object().name;
    const BoxManager& boxes = BoxManager::Instance();
    if (const SceneObject* box = boxes.topFrame.Get(); box && box->Visible()) place += " box " + box->name;
    if (const std::optional<AdFormat> ad = AdNetwork::Instance().FullScreenFormat())
        place += fmt::format(" ad {}", AdNetwork::kFormatNames.at(static_cast<size_t>(*ad)));
    return place;
}

bool OnBareMap() {
    return ActiveRoot() == "ui" && !PageManager::Instance().CurrentPage() &&
           BoxManager::Instance().OpenText().empty() && !AdNetwork::Instance().FullScreenFormat();
}

/// Objects that differ only in their numbers count as one, so that the tally stays small.
std::string Shape(const SceneObject& object) {
    std::string path = object.Path();
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    return path;
}

/// A listener with nothing connected only keeps the pointer from what lies behind, as a dimmed
/// background does. It is no way out.
bool DoesSomething(const SceneObject& object) {
    const EventListener& listener = object.Get<EventListener>();
    return typeid(listener) != typeid(EventListener) || listener.onClick.HasListeners() ||
           listener.onPress.HasListeners() || listener.TakesDrags();
}

/// What the player can tap now that would do something.
std::vector<SceneObject*> WaysToGo() {
    std::vector<SceneObject*> found = TappableObjects();
    std::erase_if(found, [](const SceneObject* object) { return !DoesSomething(*object); });
    return found;
}

bool LooksLikeAWayOut(const SceneObject& object) {
    for (const std::string_view word : {"Close", "Back", "Ok", "Cancel", "Return", "Skip", "Continue"}) {
        if (object.name.find(word) != std::string::npos) return true;
    }
    return IsCloseButton(object);
}

size_t HeapBytes() {
#ifdef LUMALOO_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

class Monkey {
public:
    Monkey(int inputs, uint64_t seed)
        : inputs_(inputs),
          seed_(seed),
          dice_(seed),
          driver_({.world = {.dataDir = folder_.Path(), .seed = seed}}, [this] { WatchNewWorld(); }) {}

    MonkeyReport Play() {
        const auto started = std::chrono::steady_clock::now();
        for (input_ = 0; input_ < inputs_; ++input_) {
            if (World::Current().ExitStatus().has_value()) StartAgain();
            Act();
            driver_.Wait(dice_.Range(0.05f, 1.0f));
            Look();
        }
        report_.inputs = inputs_;
        report_.distinctLevels = static_cast<int>(levels_.size());
        report_.placesSeen.assign(places_.begin(), places_.end());
        report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return report_;
    }

private:
    void WatchNewWorld() {
        // The game may switch its log on, but leaves the threshold alone.
        Log& log = Log::Instance();
        log.threshold = LogLevel::Error;
        log.onLine.Connect([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) lastError_ = line;
            if (level >= LogLevel::Warning && report_.warnings.size() < kMostWarnings &&
                warned_.insert(std::string(line)).second)
                report_.warnings.push_back(fmt::format("input {}: {}", input_, line));
        });
    }

    void StartAgain() {
        Note("start again");
        if (!lastTapped_.empty()) endsTheGame_.insert(lastTapped_);
        driver_.Restart(dice_.Range(0, kLongestAbsenceSeconds));
        ++report_.restarts;
        wasInLevel_ = false;
    }

    void Act() {
        if (const std::string place = Place(); place != place_) {
            place_ = place;
            inputsHere_ = 0;
            places_.insert(place);
        }
        if (++inputsHere_ > kRestlessInputs) {
            inputsHere_ = 0;
            return LeaveThisPlace();
        }
        if (Input::Instance().Focused() && dice_.Range(0, 3) == 0) return TypeSomething();
        if (BoardWaits() && dice_.Value() < kGoodSwapShare) return SwapWell();
        const int roll = dice_.Range(0, 100);
        if (roll < kTapBelow) return TapSomething();
        if (roll < kTouchBelow) return TouchAnywhere();
        if (roll < kDragBelow) return DragSomething();
        if (roll < kWheelBelow) return TurnTheWheel();
        if (roll < kBackBelow) return PressBack();
        switch (dice_.Range(0, 3)) {
            case 0: return ChangeAnAdvertisement();
            case 1: return PutThePhoneDown();
            default: {
                const float seconds = dice_.Range(2.0f, 20.0f);
                Note(fmt::format("wait {:.1f}", seconds));
                return driver_.Wait(seconds);
            }
        }
    }

    void TapSomething() {
        const std::vector<SceneObject*> tappable = WaysToGo();
        if (tappable.empty()) return TouchAnywhere();
        if (OnBareMap() && dice_.Value() < kLevelShare) {
            std::vector<SceneObject*> levels;
            std::ranges::copy_if(tappable, std::back_inserter(levels), [](const SceneObject* object) {
                return object->Path().find("/Level/") != std::string::npos;
            });
            if (!levels.empty()) return TapObject(*dice_.Pick(levels));
        }
        // The less an object has been tapped, the likelier it is now: so the monkey goes deep.
        std::vector<float> weights;
        float total = 0;
        // What has ended the game before is seldom tapped again, so that a game lasts.
        for (const SceneObject* object : tappable) {
            const std::string shape = Shape(*object);
            total += weights.emplace_back((endsTheGame_.contains(shape) ? kQuitterWeight : 1.0f) /
                                          (1 + taps_[shape]));
        }
        float pick = dice_.Range(0.0f, total);
        size_t index = 0;
        while (index + 1 < tappable.size() && pick >= weights[index]) pick -= weights[index++];
        TapObject(*tappable[index]);
    }

    static bool BoardWaits() {
        return ActiveRoot() == "game" && !PageManager::Instance().CurrentPage() &&
               BoxManager::Instance().OpenText().empty() && EliminatePlayer::Current().WaitsForInput();
    }

    /// The bot's move, dragged with the finger.
    void SwapWell() {
        const std::optional<BotMove> move = ChooseMoveNow();
        if (!move) return TouchAnywhere();
        const Map& map = Map::Instance();
        const SceneObject& from = map.GetSquare(move->from).item->Object();
        const SceneObject& to = map.GetSquare(move->to).item->Object();
        Note(fmt::format("swap {} onto {}", from.Path(), to.Path()));
        Drag(driver_, MiddleOf(from), MiddleOf(to));
    }

    void TapObject(SceneObject& object) {
        lastTapped_ = Shape(object);
        ++taps_[lastTapped_];
        Note("tap " + object.Path());
        Touch(driver_, MiddleOf(object));
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Instance().PixelSize();
        return {dice_.Range(0.0f, size.x), dice_.Range(0.0f, size.y)};
    }

    void TouchAnywhere() {
        const Vec2 point = AnyPoint();
        Note(fmt::format("touch {:.0f} {:.0f}", point.x, point.y));
        Touch(driver_, point);
    }

    /// From something that can be tapped, often by one of its own widths, as a swap on the board is.
    void DragSomething() {
        const std::vector<SceneObject*> tappable = TappableObjects();
        Vec2 from = AnyPoint();
        Vec2 by = AnyPoint() - from;
        if (!tappable.empty() && dice_.Range(0, 3) > 0) {
            const SceneObject& object = *dice_.Pick(tappable);
            from = MiddleOf(object);
            if (dice_.Range(0, 2) == 0) {
                const float width = std::max(PixelRectOf(object).Size().x, 20.0f);
                by = dice_.Pick<Vec2>({{width, 0}, {-width, 0}, {0, width}, {0, -width}});
            }
            Note(fmt::format("drag {} {:.0f} {:.0f}", object.Path(), by.x, by.y));
        } else {
            Note(fmt::format("drag from {:.0f} {:.0f} by {:.0f} {:.0f}", from.x, from.y, by.x, by.y));
        }
        Drag(driver_, from, from + by);
    }

    void TurnTheWheel() {
        const Vec2 point = AnyPoint();
        const float notches = static_cast<float>(dice_.Range(-5, 6));
        Note(fmt::format("wheel {:.0f} {:.0f} {}", point.x, point.y, notches));
        Send({Kind::Wheel, point, notches});
    }

    void PressBack() {
        lastTapped_.clear();
        Note("back");
        Send({Kind::Back});
    }

    void TypeSomething() {
        switch (dice_.Range(0, 4)) {
            case 0: Note("backspace"); return Send({Kind::Backspace});
            case 1: Note("enter"); return Send({Kind::Enter});
            default: {
                const std::string text =
                    dice_.Pick<std::string>({"7", "monkey", "13800138000", "你好", " ", "-1"});
                Note("type " + text);
                return Send({.kind = Kind::Text, .text = text});
            }
        }
    }

    /// The way out that a player would look for first, or else the back key.
    void LeaveThisPlace() {
        std::vector<SceneObject*> ways;
        std::ranges::copy_if(WaysToGo(), std::back_inserter(ways),
                             [](const SceneObject* object) { return LooksLikeAWayOut(*object); });
        if (ways.empty()) return PressBack();
        TapObject(*dice_.Pick(ways));
    }

    void ChangeAnAdvertisement() {
        using Fault = AdNetwork::Fault;
        const auto format =
            static_cast<AdFormat>(dice_.Range(0, static_cast<int>(AdNetwork::kFormatNames.size())));
        const Fault fault = dice_.Pick<Fault>({Fault::None, Fault::None, Fault::LoadFails, Fault::ShowFails});
        Note(fmt::format("advertisement {} fault {}", AdNetwork::kFormatNames.at(static_cast<size_t>(format)),
                         static_cast<int>(fault)));
        AdNetwork::Instance().SetFault(format, fault);
    }

    void PutThePhoneDown() {
        const int seconds = dice_.Range(60, kLongestAbsenceSeconds);
        Note(fmt::format("skip {}", seconds));
        Clock::Instance().SkipWallClock(seconds);
    }

    void Send(InputEvent event) {
        Input::Instance().Post(std::move(event));
        driver_.Step();
    }

    void Note(std::string input) {
        recent_.push_back(fmt::format("{}: {}", input_, std::move(input)));
        if (recent_.size() > kRememberedInputs) recent_.pop_front();
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        std::string history;
        for (const std::string& input : recent_) history += "\n    " + input;
        throw std::runtime_error(fmt::format("seed {}, input {}, at {}: {}\n  the last inputs:{}", seed_,
                                             input_, Place(), problem, history));
    }

    void Look() {
        CheckFaults();
        const bool inLevel = ActiveRoot() == "game";
        if (inLevel && !wasInLevel_) {
            ++report_.levelsEntered;
            levels_.insert(LevelData::Instance().currentLevel);
            returning_ = false;
        }
        if (!inLevel && wasInLevel_) returning_ = true;
        wasInLevel_ = inLevel;
        if (returning_ && OnBareMap()) {
            returning_ = false;
            // Pictures read in the background would make the heap hang on how fast they came.
            Texture::FinishReadings();
            report_.returns.push_back(
                {input_, Scene::Instance().ObjectCount(), PageObjects(), HeapBytes(), ResidentBytes()});
        }
        CheckWayOut();
    }

    void CheckFaults() {
        if (Log::Instance().FaultCount() > 0) Fail("an error escaped: " + lastError_);
    }

    /// Something to tap that does something must come within a while. The back key offers only to quit
    /// the game, and that is no way out of a screen.
    void CheckWayOut() {
        for (double waited = 0; WaysToGo().empty(); waited += kBlindStepSeconds) {
            if (World::Current().ExitStatus().has_value()) return;
            if (waited >= kLongestBlindSeconds)
                Fail(fmt::format("nothing can be tapped for {:.0f} s", kLongestBlindSeconds));
            driver_.Wait(kBlindStepSeconds);
            CheckFaults();
        }
    }

    const int inputs_;
    const uint64_t seed_;
    RandomSequence dice_;
    TempFolder folder_;
    Driver driver_;
    MonkeyReport report_;

    int input_ = 0;
    std::string lastError_;
    std::set<std::string> warned_;
    std::string place_;
    int inputsHere_ = 0;
    bool wasInLevel_ = false;
    bool returning_ = false;
    std::set<std::string> places_;
    std::set<int> levels_;
    std::unordered_map<std::string, int> taps_;
    std::string lastTapped_;
    std::set<std::string> endsTheGame_;
    std::deque<std::string> recent_;
};

}  // namespace

void CheckGrowth(const MonkeyReport& report) {
    const std::vector<MapReturn>& returns = report.returns;
    const auto later =
        std::ranges::find_if(returns, [&](const MapReturn& back) { return back.input >= report.inputs / 2; });
    if (std::min(later - returns.begin(), returns.end() - later) < kFewestReturnsToJudge) return;
    const auto floor = [](auto from, auto to, auto member) {
        return std::ranges::min(std::ranges::subrange(from, to), {}, member).*member;
    };
    // Each return's objects, but for those of the pages that some return lacks.
    std::vector<MapReturn> judged = returns;
    for (MapReturn& back : judged) {
        for (const auto& [page, objects] : back.pageObjects) {
            const bool everywhere = std::ranges::all_of(
                returns, [&](const MapReturn& other) { return other.pageObjects.contains(page); });
            if (!everywhere) back.objects -= objects;
        }
    }
    const auto judgedLater = judged.begin() + (later - returns.begin());
    const size_t objectsBefore = floor(judged.begin(), judgedLater, &MapReturn::objects);
    const size_t objectsAfter = floor(judgedLater, judged.end(), &MapReturn::objects);
    if (objectsAfter > objectsBefore + kObjectSlack)
        throw std::runtime_error(
            fmt::format("the scene grew from at least {} objects on the map to at least {}, leaving out the "
                        "pages that some return lacked",
                        objectsBefore, objectsAfter));
    const size_t heapBefore = floor(returns.begin(), later, &MapReturn::heapBytes);
    const size_t heapAfter = floor(later, returns.end(), &MapReturn::heapBytes);
    if (heapAfter > heapBefore * (1 + kHeapSlack))
        throw std::runtime_error(
            fmt::format("the heap grew from at least {:.1f} MB on the map to at least {:.1f} MB",
                        heapBefore / 1048576.0, heapAfter / 1048576.0));
}

MonkeyReport PlayWholeGameAtRandom(int inputs, uint64_t seed) {
    return Monkey(inputs, seed).Play();
}

}  // namespace lumaloo
