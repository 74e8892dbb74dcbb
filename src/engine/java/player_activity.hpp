#pragma once

#include <string_view>

namespace lumaloo {

/// The Java class that hosts the engine on a phone. Its static field "currentActivity" holds the activity.
inline constexpr std::string_view kPlayerActivityClass = "com.lumaloo.engine.PlayerActivity";

}  // namespace lumaloo
