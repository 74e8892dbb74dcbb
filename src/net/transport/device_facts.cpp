#include "net/transport/device_facts.hpp"

#include "engine/files/settings.hpp"

namespace lumaloo {

std::string DevicePlatform(std::string elsewhere) {
    const std::string& platform = Settings::Instance().Text("platform.case");
    return platform == "android" || platform == "editor" ? "android" : std::move(elsewhere);
}

}  // namespace lumaloo
