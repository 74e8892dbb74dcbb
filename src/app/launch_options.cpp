/*
 * Turns the command line into LaunchOptions and owns the text form of a screen size. ParseOrExit
 * fills in the defaults, lets CLI11 write into them, and converts the size only after parsing has
 * succeeded. ParseScreenSize serves twice, first as the check on the option and then for the
 * conversion, so both accept the same sizes.
 */
#include "app/launch_options.hpp"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

std::string UsersDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules demand. "/data" gives "/data/lumaloo".
    if (data && data[0] == '/') return std::string(data) + "/lumaloo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/lumaloo";
}

}  // namespace

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return {};
    // A side that is no number becomes 0 and so fails the lower limit below, as does 99 in
    // "99x500".
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return {};
    return Vec2(width, height);
}

LaunchOptions LaunchOptions::ParseOrExit(int argc, char** argv, std::string_view description) {
    LaunchOptions options{.world = {.dataDir = UsersDataFolder()}};
    std::string size;
    // CLI11 takes an empty string from a check as success and other text as the error to report.
    const auto checkSize = [](const std::string& text) {
        return ParseScreenSize(text) ? "" : "write it as 750x1334";
    };

    CLI::App app{std::string(description)};
    app.add_option("--data-dir", options.world.dataDir, "Where the save lives")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--settings", options.world.settingsFile, "Settings to lay over the packaged ones")
        ->check(CLI::ExistingFile);
    app.add_option("--assets", options.world.assetDirs, "Searched before the packaged assets")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.world.seed, "Fixes the game's chance")->type_name("N");
    app.add_option("--size", size, "The size of the screen")->type_name("WxH")->check(checkSize);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first, or --help would end as a
        // bad option.
        std::exit(app.exit(help));
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::exit(2);
    }
    // Without --size the text is still empty, which has no two sides, so the size stays unset.
    options.size = ParseScreenSize(size);
    return options;
}

}  // namespace lumaloo
