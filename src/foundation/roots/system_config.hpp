#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

/// The store that a build is made for.
enum class PlatformId { Editor = 0, Appstore = 1, GooglePlay = 2, AndroidNormal = 3 };

std::string NameOf(PlatformId platform);

/// Describes one of the platforms.
struct PlatformData {
    static const std::array<PlatformData, 4> platformDatas;

    PlatformId platformId = PlatformId::AndroidNormal;
};

inline constexpr std::array<PlatformData, 4> PlatformData::platformDatas = {
    {{PlatformId::Editor}, {PlatformId::Appstore}, {PlatformId::GooglePlay}, {PlatformId::AndroidNormal}}};

/// The constants of layout and shop, and the platform of this build.
class SystemConfig : public SoleComponent<SystemConfig> {
public:
    static SystemConfig& Instance() { return FindOrCreate("SystemConfig"); }

    static constexpr std::string_view appurl{};

    /// The design size of the screen.
    static constexpr float standard_width = 750;
    static constexpr float standard_height = 1334;
    static constexpr float standard_aspect = standard_width / standard_height;
    static constexpr int manualHeight = 1334;
    /// The height of one page of the level map.
    static constexpr float map_height = 1500;

    static constexpr std::array<Color, 11> backColors = {
        Color::FromBytes(255, 255, 255), Color::FromBytes(173, 216, 230), Color::FromBytes(240, 128, 128),
        Color::FromBytes(224, 255, 255), Color::FromBytes(144, 238, 144), Color::FromBytes(211, 211, 211),
        Color::FromBytes(255, 182, 193), Color::FromBytes(255, 160, 122), Color::FromBytes(32, 178, 170),
        Color::FromBytes(135, 206, 250), Color::FromBytes(255, 69, 0)};

    static constexpr std::string_view goldSpriteName = "jinbi";
    static constexpr std::string_view zhuanshiSpriteName = "baoshi";
    static constexpr std::string_view powerSpriteName = "tili";

    /// The product ids of the extra moves and the extra seconds.
    static constexpr int stepShangping = 100;
    static constexpr int addSecondShangping = 101;

    // Trace hooks, which write nothing. What should be read goes to the engine's log.
    static constexpr bool DebugLog = false;
    static void Log(const auto& /*message*/) {}
    static void LogWarning(const auto& /*message*/) {}
    static void LogError(const auto& /*message*/) {}

    PlatformId platformId = PlatformId::Appstore;
};

/// The build's version numbers, as the game server's version check wants them.
struct VersionTool {
    static constexpr int appVersion = 10;
    static constexpr int funVersion = 0;
};

}  // namespace lumaloo
