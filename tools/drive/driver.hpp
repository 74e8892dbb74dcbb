#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/launch_options.hpp"
#include "engine/core/string_map.hpp"
#include "engine/json/json.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// A command could not be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game without a window or sound, in simulated time, played by commands (docs/driver.md).
/// It owns the current world. Tests use it directly, so that they can look inside between commands.
class Driver {
public:
    using Arguments = std::vector<std::string>;
    /// Gives the members of its answer, or throws.
    using Action = std::function<Json(const Arguments&)>;

    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Starts the game and runs it through its start-up. Throws when that fails. `onWorldMade` sees
    /// each world while it is still empty.
    explicit Driver(LaunchOptions options, std::function<void()> onWorldMade = {});

    /// Carries out one line of a script. A blank line or a comment answers null.
    Json Run(std::string_view line);
    /// The usage is the command's name and its arguments, the optional ones in brackets: "pref KEY [VALUE]".
    void AddCommand(std::string usage, Action action);

    /// The answer of `state`. Each describer adds its members to it.
    Json State() const;
    std::vector<std::function<void(Json& state)>> describers;
    /// Before the first frame, also after a restart.
    Signal<> onGameStarted;

    /// One frame, after every request in flight has ended.
    void Step();
    void Wait(double seconds);
    /// Gives up after ten simulated minutes, with an error that says what it waited for.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    /// Shuts the game down and starts it again over the same data folder, some time later.
    void Restart(double afterSeconds = 0);

private:
    struct Command {
        std::string usage;
        Action action;
    };

    void Start();

    LaunchOptions options_;
    std::function<void()> onWorldMade_;
    std::unique_ptr<World> world_;
    int faultsBeforeRestart_ = 0;
    StringMap<Command> commands_;
};

// For the arguments of commands; each throws a DriveError for a text that is no such number.
int IntegerArgument(const std::string& text);
float NumberArgument(const std::string& text);

}  // namespace lumaloo
