#pragma once

#include <string>

#include "engine/core/world.hpp"

namespace lumaloo {

/// What requests need to know of the device. The tools bridge lends itself as
/// `Provided<DeviceFacts>`; without one, every call fails.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;

    /// The API base address, ending in "/api/".
    virtual std::string GetNetWorkLink() = 0;
    /// The code of the channel that the game was installed from.
    virtual std::string GetChanl() = 0;
    virtual std::string GetVersion() = 0;
    virtual std::string GetMobileBrand() = 0;
    virtual std::string GetMobileModel() = 0;
    virtual std::string GetSysVersion() = 0;
    /// The OAID as far as it is known now; empty before the login has settled it.
    virtual std::string DeviceId() = 0;
};

inline DeviceFacts& Device() {
    return Provided<DeviceFacts>::Get();
}

/// The platform's name on the wire: "android" on a phone and in the editor.
std::string DevicePlatform(std::string elsewhere = "");

}  // namespace lumaloo
