/*
 * Runs the game in simulated time and carries out script lines on it. A line is split into words,
 * matched to a command by its first word, checked against the usage text and handed to the action,
 * whose members are joined to the answer. Time passes only through Step, on which all the waiting
 * is built. A restart replaces the world but keeps the commands, the describers and the options.
 */
#include "drive/driver.hpp"

#include <ctime>

#include <fmt/core.h>

#include "app/game.hpp"
#include "drive/commands.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/draw/screen.hpp"
#include "engine/http/http_client.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"

namespace lumaloo {
namespace {

// Ten minutes of 60 seconds with 60 frames each, 36000 frames.
constexpr int kLongestWaitFrames = 10 * 60 * 60;

/// Double quotes keep blanks in a word, and '#' outside them ends the line.
std::vector<std::string> SplitCommand(std::string_view line) {
    std::vector<std::string> words;
    for (line = Trim(line); !line.empty() && line[0] != '#'; line = Trim(line)) {
        const bool quoted = line[0] == '"';
        // A word without quotes may run to the end of the line, so npos is cut down to the size.
        // Only an unclosed quote can still give npos below.
        const size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t"), line.size());
        if (end == std::string_view::npos) throw DriveError("a quote is not closed");
        // `quoted` counts as 1 or 0. For `"a b" c`, `end` is 4, so three characters from position
        // 1 give `a b`, and five are then removed, both quotes among them.
        words.emplace_back(line.substr(quoted, end - quoted));
        line.remove_prefix(end + quoted);
    }
    return words;
}

std::string ActiveRoot() {
    const SceneManager& scene = SceneManager::Instance();
    return scene.Game->Active() ? "game" : scene.UI->Active() ? "ui" : "login";
}

}  // namespace

Driver::Driver(LaunchOptions options, std::function<void()> onWorldMade)
    : options_(std::move(options)), onWorldMade_(std::move(onWorldMade)) {
    std::optional<int64_t>& start = options_.world.simulatedUnixMilliseconds;
    // The starting time is fixed here, so that a restart can carry it on.
    if (!start) start = int64_t{std::time(nullptr)} * 1000;
    // Commands come before the start, because some of them connect to onGameStarted and must hear
    // the first one too.
    AddCommands(*this);
    Start();
}

void Driver::Start() {
    world_ = std::make_unique<World>(options_.world);
    if (onWorldMade_) onWorldMade_();
    const Vec2 size = options_.size.value_or(Scene::kDesignSize);
    Screen::Instance().SetPixelSize(static_cast<int>(size.x), static_cast<int>(size.y));
    StartGame();
    onGameStarted.Emit();
    // An exit also ends the wait, so that a failed start is reported at once and not after the
    // full waiting time.
    WaitUntil([this] { return SceneManager::Instance().StartedUp() || world_->ExitStatus(); },
              "the start-up");
    if (world_->ExitStatus()) throw DriveError("the game could not start");
}

void Driver::Restart(double afterSeconds) {
    // State adds this sum to the log's current count, so faults from before a restart stay in
    // `errors`.
    faultsBeforeRestart_ += Log::Instance().FaultCount();
    Clock::Instance().SkipWallClock(afterSeconds);
    options_.world.simulatedUnixMilliseconds = Clock::Instance().UnixMilliseconds();
    // Destroys the old world first. The assignment in Start alone would build the new one while
    // the old one still lived.
    world_.reset();
    Start();
}

void Driver::AddCommand(std::string usage, Action action) {
    const std::string name(Words(usage).at(0));
    // The first word of the usage is the name; a second command of that name replaces the first.
    commands_[name] = {std::move(usage), std::move(action)};
}

Json Driver::Run(std::string_view line) {
    const std::vector<std::string> words = SplitCommand(line);
    if (words.empty()) return {};
    const Command* command = FindIn(commands_, words[0]);
    if (!command) throw DriveError("there is no command " + words[0]);

    // The usage counts the name too, as `words` does. "pref KEY [VALUE]" has three words, one of
    // them optional, so a line of two or three words passes.
    const size_t most = Words(command->usage).size();
    const size_t optional = std::count(command->usage.begin(), command->usage.end(), '[');
    if (words.size() > most || words.size() < most - optional) throw DriveError("usage: " + command->usage);

    const Json result = command->action({words.begin() + 1, words.end()});
    Json answer = Json::Object{{"ok", true}};
    for (const auto& [name, value] : result.Members()) answer.Set(name, value);
    return answer;
}

Json Driver::State() const {
    const Page* page = PageManager::Instance().CurrentPage();
    Json state = Json::Object{{"root", ActiveRoot()},
                              {"page", page ? page->Object().name : ""},
                              {"box", BoxManager::Instance().OpenText()},
                              {"errors", faultsBeforeRestart_ + Log::Instance().FaultCount()},
                              {"quit", world_->ExitStatus().has_value()}};
    for (const auto& describe : describers) describe(state);
    return state;
}

void Driver::Step() {
    HttpClient::Instance().FinishAll();
    world_->Step(kFrameSeconds);
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame: 0.3 seconds are 18 frames, and less than half a frame is none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first frame, so nothing moves when it already holds.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kLongestWaitFrames) throw DriveError(fmt::format("gave up waiting for {}", what));
        Step();
    }
}

int IntegerArgument(const std::string& text) {
    if (const std::optional<int> value = ParseInt(text)) return *value;
    throw DriveError(text + " is not an integer");
}

float NumberArgument(const std::string& text) {
    if (const std::optional<float> value = ParseFloat(text)) return *value;
    throw DriveError(text + " is not a number");
}

}  // namespace lumaloo
