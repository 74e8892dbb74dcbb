/*
 * Holds the requests of the sign-in and of two paged lists, with device facts and the first page
 * filled in by default.
 */
#pragma once

#include <string>

#include "api/requests/no_fields.hpp"
#include "engine/json/record.hpp"
#include "net/transport/device_facts.hpp"

namespace lumaloo {

/// Claims a day of the sign-in.
struct C_sign {
    RECORD((int, id), (std::string, dev_token), (std::string, app_version, Device().GetVersion()),
           (std::string, device_platform, DevicePlatform()),
           (std::string, device_type, Device().GetMobileModel()),
           (std::string, device_brand, Device().GetMobileBrand()),
           (std::string, os_version, Device().GetSysVersion()))
};

// The page size is called `limit` here but `size` in `C_FriendList`, so the two records are not
// interchangeable.
struct C_PageList {
    RECORD((int, page, 1), (int, limit, 50))
};

struct C_FriendList {
    RECORD((int, page, 1), (int, size, 50))
};

using C_UserPoolCoin = NoFields;

}  // namespace lumaloo
