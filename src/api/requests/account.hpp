/*
 * Holds the requests for logging in, registering and binding a WeChat account. Device facts are
 * defaults that are evaluated when a record is made, so making one may throw and belongs inside
 * the task. Fields without a default, such as `wxcode`, are left to the caller.
 */
#pragma once

#include <string>

#include "api/requests/no_fields.hpp"
#include "engine/json/record.hpp"
#include "net/transport/device_facts.hpp"

namespace lumaloo {

// Carries no account field of its own, just facts about the app and the device. Unlike
// `C_WXLogin`, it hands `DevicePlatform` an explicit "android".
struct C_AutoLogin {
    RECORD((std::string, app_version, Device().GetVersion()),
           (std::string, device_platform, DevicePlatform("android")),
           (std::string, device_brand, Device().GetMobileBrand()),
           (std::string, device_type, Device().GetMobileModel()),
           (std::string, os_version, Device().GetSysVersion()))
};

/// Logs in with the code of a WeChat authorisation.
struct C_WXLogin {
    RECORD((std::string, wxcode), (std::string, app_version, Device().GetVersion()),
           (std::string, device_platform, DevicePlatform()),
           (std::string, os_version, Device().GetSysVersion()),
           (std::string, device_brand, Device().GetMobileBrand()),
           (std::string, channel_id, Device().GetChanl()), (std::string, device_id, Device().DeviceId()))
};

/// `code` is a WeChat authorisation code.
struct C_BindSecondWeChat {
    RECORD((std::string, code))
};

/// The query of the plain GET "account/register".
struct C_Register {
    RECORD((std::string, agent_invite), (std::string, user_invite), (std::string, device_id),
           (std::string, device_type))
};

using C_GetMoneyPacket = NoFields;
using UserInfoExtends = NoFields;
using C_Upgrade = NoFields;
using C_addUserPushMessage = NoFields;
using C_SelectSecondWeChat = NoFields;

}  // namespace lumaloo
