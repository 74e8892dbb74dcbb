#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/scene/scene.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo {

/// A test in a fresh world with simulated time, a fixed seed, an empty data folder and a folder of
/// assets that hide the packaged ones. It fails when game code lets an error escape.
class WorldTest : public testing::Test {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// 2026-03-02 04:00:00 UTC, a Monday.
    static constexpr int64_t kStartUnixMilliseconds = 1'772'424'000'000;

    WorldTest();
    ~WorldTest() override;

    /// Shuts the world down and makes a new one over the same folders.
    void Restart();
    void ShutDown();

    void Step(int frames = 1);
    void Pass(double seconds);
    /// Steps until the condition holds; false when it still does not after the time limit.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// Steps until the task ends, and gives its result or throws its error.
    template <class T>
    T Await(Task<T> task) {
        detail::TaskPromise<T> outcome;
        const RoutineHandle routine = Spawn(Capture(std::move(task), &outcome));
        const bool ended = StepUntil([&] { return !routine.Running(); });
        routine.Stop();
        if (!ended) throw std::runtime_error("the task did not end");
        return outcome.TakeResult();
    }

    static SceneObject& Root() { return Scene::Instance().Root(); }
    /// Whether a line logged by this world holds the text.
    bool Logged(std::string_view text) const;

    TempFolder dataFolder;
    TempFolder assetFolder;
    WorldOptions options;
    /// For a test that makes game code fail on purpose.
    int expectedFaults = 0;

private:
    template <class T>
    static Task<> Capture(Task<T> task, detail::TaskPromise<T>* outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
            } else {
                outcome->return_value(co_await task);
            }
        } catch (...) {
            outcome->unhandled_exception();
        }
    }

    std::unique_ptr<World> world_;
    std::vector<std::string> log_;
    int faults_ = 0;
};

/// The message of what the action throws; empty when it throws nothing.
std::string ErrorOf(const std::function<void()>& action);

}  // namespace lumaloo
