/*
 * Starts the whole game inside temporary folders and feeds it scripts line by line. `Play` starts
 * a driver if there is none, and the destructor compares the errors the game let escape with the
 * number the test announced.
 */
#include "game_support/game_test.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "support/world_test.hpp"

namespace lumaloo {

// The fixed seed and start time make each run repeat exactly.
GameTest::GameTest()
    : options{.world = {.dataDir = dataFolder.Path(),
                        .assetDirs = {assetFolder.Path()},
                        .seed = 1,
                        .simulatedUnixMilliseconds = WorldTest::kStartUnixMilliseconds}} {}

GameTest::~GameTest() {
    if (driver)
        EXPECT_EQ(driver->State()["errors"].AsInteger(), expectedFaults) << "errors that escaped game code";
}

void GameTest::Start(std::string_view settingsToml) {
    // The old game ends before its settings are overwritten and the next one starts, so two never
    // run at once.
    driver.reset();
    dataFolder.Write("settings.toml", settingsToml);
    driver = std::make_unique<Driver>(options);
}

Json GameTest::Play(std::string_view script) {
    if (!driver) Start();
    Json last;
    for (const std::string_view line : Split(script, '\n')) {
        try {
            // Commands without an answer leave the previous answer in place.
            if (Json answer = driver->Run(line); !answer.IsNull()) last = std::move(answer);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("{}: {} {}", Trim(line), error.what(), driver->State().Dump()));
        }
    }
    return last;
}

}  // namespace lumaloo
