/*
 * Holds the requests behind the channel check, the agreement hook and the app configuration.
 */
#pragma once

#include <string>

#include "api/requests/no_fields.hpp"
#include "engine/json/record.hpp"
#include "net/transport/device_facts.hpp"

namespace lumaloo {

// Both facts are read from the device as the record is made, so callers pass it empty.
struct C_ChannelInfo {
    RECORD((std::string, channel_id, Device().GetChanl()),
           (std::string, current_version, Device().GetVersion()))
};

struct C_AgreementHook {
    RECORD((std::string, hook))
};

using PnoConfigModel = NoFields;

}  // namespace lumaloo
