#pragma once

#include <string>

#include "engine/json/record.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// The geolocation service's answer. `message` gives the reason when `status` is not "success".
struct IpLocationResult {
    RECORD((std::string, status), (std::string, query), (std::string, country), (std::string, countryCode),
           (std::string, region), (std::string, regionName), (std::string, city), (std::string, zip),
           (std::string, isp), (std::string, org), (float, lat), (float, lon), (std::string, timezone),
           (std::string, message))
};

/// Asks the service of the setting "geolocation.host" where the device's public address is, and writes
/// the answer to the log. Nothing is kept.
class IpLocationFetcher : public Component {
public:
    /// Returns at once; each call is a lookup of its own.
    void GetIpLocation();

    void Bind(Binder& bind) override;
};

}  // namespace lumaloo
