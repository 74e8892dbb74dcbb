#pragma once

#include "net/transport/device_facts.hpp"

namespace lumaloo {

/// Stands in for the tools bridge in the current world. Its facts all differ, so that a mix-up shows.
class FixedDevice : public DeviceFacts, public Tracked {
public:
    explicit FixedDevice(std::string baseAddress) : address(std::move(baseAddress)) {
        Provided<DeviceFacts>::Lend(*this);
    }

    std::string GetNetWorkLink() override { return address; }
    std::string GetChanl() override { return "b01"; }
    std::string GetVersion() override { return "1.02"; }
    std::string GetMobileBrand() override { return "brand"; }
    std::string GetMobileModel() override { return "model"; }
    std::string GetSysVersion() override { return "system"; }
    std::string DeviceId() override { return id; }

    std::string address;
    std::string id = "device-1";
};

}  // namespace lumaloo
