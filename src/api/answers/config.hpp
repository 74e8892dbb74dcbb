#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/answers.hpp"

namespace lumaloo {

inline constexpr int kDefaultInterstitialLoopSeconds = 30;

/// The customer-service picture lies at `oss` followed by `service_qr`.
struct ConfigData {
    RECORD((std::string, service_qr), (std::string, oss), (std::string, announcement),
           (int, InterstitialFullAd_Loop_Time, kDefaultInterstitialLoopSeconds))
};
using ConfigResponse = TransferResponse<ConfigData>;

/// `ad_duration` is the cool-down of a kind of advertisement, in seconds.
struct AdInfo {
    RECORD((int, ad_duration), (std::string, ad_type_name))
};

/// The cool-downs of the kinds of advertisement.
struct DateAdNumber {
    RECORD((AdInfo, reward), (AdInfo, fullscreen), (AdInfo, feed), (AdInfo, splash_ad_duration),
           (AdInfo, banner))
};

struct AppConfigSetting {
    RECORD((int, id), (std::string, jurisdiction_name))
};

/// What the operator allows in this channel. A switch is off at 0; `status_switch` off means maintenance.
struct ChannelInfo {
    RECORD((int, id), (std::string, app_name), (int, ad_channel_manager_id), (std::string, serial_number),
           (std::string, channel_name), (std::string, appoperations_id), (std::string, agent_name),
           (std::string, package_name), (std::string, minimum_version), (std::string, current_version),
           (int, packaging_code), (std::string, start_model_status), (int, enforced_acquisition_switch),
           (int, is_tixian_switch), (int, is_ad_switch), (int, is_ping_switch), (std::string, service_qq),
           (std::string, update_method_status), (int64_t, createtime), (Json, admin_id), (int, update_admin),
           (int, status_switch), (int64_t, updatetime), (int, is_invitation_switch), (int, packaging_status),
           (int, is_login_switch), (int, is_wechat_switch), (int, is_guest_switch), (int, is_phone_switch),
           (int, is_realname_switch), (int, is_customer_switch), (int, is_foreground_switch), (int, user_id),
           (int, parent_agent), (std::string, more_detailed_address), (std::string, apk_name),
           (int, sign_switch), (int, gap_closing_switch), (DateAdNumber, dateadnumber),
           (std::vector<AppConfigSetting>, appconfigsettings), (std::string, login_method_status_text),
           (std::string, start_model_status_text), (std::string, update_method_status_text))
};

}  // namespace lumaloo
