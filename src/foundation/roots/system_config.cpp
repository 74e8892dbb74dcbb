/*
 * Turns a platform into its member's name, or into its number when the value is no member: 7 gives
 * "7".
 */
#include "foundation/roots/system_config.hpp"

namespace lumaloo {

std::string NameOf(PlatformId platform) {
    switch (platform) {
        case PlatformId::Editor: return "Editor";
        case PlatformId::Appstore: return "Appstore";
        case PlatformId::GooglePlay: return "GooglePlay";
        case PlatformId::AndroidNormal: return "AndroidNormal";
    }
    return std::to_string(static_cast<int>(platform));
}

}  // namespace lumaloo
