#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo {

/// A test of the whole game, played through the driver in an empty data folder. Between commands it may
/// look at or change anything in the world. It fails when the game lets an error escape.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// Starts the game with these settings laid over the packaged ones. `Play` starts it with none.
    void Start(std::string_view settingsToml = "");
    /// Runs the lines of a script and gives the last answer. A command that fails throws.
    Json Play(std::string_view script);

    TempFolder dataFolder;
    TempFolder assetFolder;
    LaunchOptions options;
    std::unique_ptr<Driver> driver;
    int expectedFaults = 0;
};

}  // namespace lumaloo
