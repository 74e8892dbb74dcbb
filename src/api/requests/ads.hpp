#pragma once

#include <cstdint>
#include <string>

#include "api/requests/no_fields.hpp"
#include "engine/core/clock.hpp"
#include "engine/json/record.hpp"
#include "net/transport/device_facts.hpp"

namespace lumaloo {

inline constexpr char kAllPositionCodes[] =
    "[100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116,117,"
    "118,119,120,121,122,123,124,125,126,127,128,129,130,131,132,133,134]";

struct AdpositionModel {
    RECORD((std::string, serial_number, "muban"), (std::string, coding, kAllPositionCodes))
};

/// Asks about a single position.
struct C_AdPoseSigle {
    RECORD((std::string, serial_number, Device().GetChanl()), (std::string, coding))
};

struct CreateAdsModel {
    RECORD((int, is_pool), (std::string, ad_type))
};

using C_AdCtrl = NoFields;

// In the reports below `sign` is the advertisement's key, `ecpm` its revenue, and times are Unix seconds.

/// Reports the show of a display advertisement.
struct Adrecord {
    RECORD((float, ecpm), (std::string, sign), (std::string, ad_platform, "pangle"),
           (std::string, slot_id, "266565132"), (std::string, ad_type, "插全屏广告"),
           (int64_t, start_time, Clock::Instance().UnixSeconds()), (int, position_coding, 102))
};

/// Reports a display advertisement's revenue, enciphered.
struct LookAdsEncry {
    RECORD((std::string, ecpm), (std::string, device_id), (std::string, sign),
           (std::string, ad_platform, "pangle"), (std::string, slot_id, "266565132"),
           (std::string, ad_type, "插全屏广告"), (int64_t, start_time, Clock::Instance().UnixSeconds()),
           (int64_t, end_time), (int, is_click), (int, is_transmit), (int, is_award), (int, is_skip_ad, 1),
           (int, errorCode), (std::string, errorMsg), (int, videolist_id), (int, position_coding, 102))
};

/// Claims a video's reward without a transaction id.
struct GetCoinByTransID2 {
    RECORD((std::string, ecpm), (std::string, ad_type, "激励视频广告"), (std::string, ad_platform, "pangle"),
           (std::string, slot_id, "103981093"), (int, position_coding, 101), (std::string, device_id),
           (std::string, sign), (int64_t, start_time, Clock::Instance().UnixSeconds()),
           (int64_t, end_time, Clock::Instance().UnixSeconds()), (int, is_click), (int, is_transmit),
           (int, is_award, 1), (int, is_skip_ad, 1), (int, errorCode), (std::string, errorMsg),
           (int, videolist_id))
};

/// The same claim with the network's transaction id, which travels second, after `ecpm`.
struct GetCoinByTransID : GetCoinByTransID2 {
    template <class Self, class Visit>
    static void VisitFields(Self& record, const Visit& visit) {
        GetCoinByTransID2::VisitFields(record, [&](const char* name, auto& field) {
            visit(name, field);
            if (std::string_view(name) == "ecpm") visit("trans_id", record.trans_id);
        });
    }

    std::string trans_id;
};

}  // namespace lumaloo
