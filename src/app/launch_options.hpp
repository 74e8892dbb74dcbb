#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace lumaloo {

/// The command line that the game and its driver share.
struct LaunchOptions {
    /// Answers --help, or a bad option with one line, and then ends the process.
    static LaunchOptions ParseOrExit(int argc, char** argv, std::string_view description);

    WorldOptions world;
    std::optional<Vec2> size;
};

/// "750x1334"; nothing for another form or an absurd size.
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace lumaloo
