/*
 * Runs a world for a test frame by frame and gathers its log lines and fault counts. A restart
 * goes through `ShutDown`, which adds up the faults before the world goes, and the destructor
 * compares the sum with what the test expects.
 */
#include "support/world_test.hpp"

#include "engine/core/log.hpp"
#include "engine/http/http_client.hpp"

namespace lumaloo {

WorldTest::WorldTest()
    : options{.dataDir = dataFolder.Path(),
              .assetDirs = {assetFolder.Path()},
              .seed = 1,
              .simulatedUnixMilliseconds = kStartUnixMilliseconds} {
    Restart();
}

WorldTest::~WorldTest() {
    ShutDown();
    EXPECT_EQ(faults_, expectedFaults) << "errors that escaped game code";
}

void WorldTest::Restart() {
    // Assigning alone would build the new world while the old one still lived.
    ShutDown();
    world_ = std::make_unique<World>(options);
    Log::Instance().threshold = LogLevel::Error;
    Log::Instance().onLine.Connect([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
}

void WorldTest::ShutDown() {
    // Summed over worlds, so faults from before a `Restart` still count at the end.
    if (world_) faults_ += Log::Instance().FaultCount();
    world_.reset();
    log_.clear();
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Requests finish before the frame, so simulated time does not run ahead of the real
        // network.
        HttpClient::Instance().FinishAll();
        world_->Step(kFrameSeconds);
    }
}

void WorldTest::Pass(double seconds) {
    // Rounded because the float frame time is slightly over 1/60: 0.25 seconds gives 14.999999
    // frames, which a plain cast would cut to 14.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Checked before each step, so a condition that already holds costs no frame.
    for (double passed = 0; passed < limitSeconds && !condition(); passed += kFrameSeconds) Step();
    return condition();
}

bool WorldTest::Logged(std::string_view text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        // Only errors derived from `std::exception` are turned into text; others pass through to
        // the caller.
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace lumaloo
