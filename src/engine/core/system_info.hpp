#pragma once

#include <string>

#include "engine/core/world.hpp"

namespace lumaloo {

/// What the machine says of itself.
class SystemInfo : public Service<SystemInfo> {
public:
    SystemInfo();

    /// 32 hexadecimal digits, drawn once for a data folder and kept there. It tells nothing of the machine.
    std::string deviceUniqueIdentifier;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType = "Desktop";
    std::string operatingSystemFamily;
    std::string operatingSystem;
};

}  // namespace lumaloo
