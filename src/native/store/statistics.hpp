#pragma once

#include <string>
#include <string_view>

#include "engine/json/json.hpp"

namespace lumaloo {

/// Reports to the store platform's analytics.
class GameDataStatistics {
public:
    static constexpr std::string_view EVENTID_CLICK_BUTTON = "click_button";
    static constexpr std::string_view EVENTID_PUSH_UI = "push_ui";
    static constexpr std::string_view EVENTID_OPEN_DUNGEON = "open_dungeon";
    static constexpr std::string_view EVENTID_GAIN_HERO = "gain_hero";
    static constexpr std::string_view EVENTID_CREATE_BUILDING = "create_building";

    static void cpa_firstTimeExperience(const std::string& action);
    static void cpa_retention(const std::string& action);
    static void setAccountId(const std::string& id);
    static void setAccountName(const std::string& name);
    static void setGameServer(const std::string& server);
    static void onChargeRequest(const std::string& orderId, const std::string& itemId, double moneyAmount,
                                const std::string& moneyType, double virtualCurrencyAmount,
                                const std::string& paymentType);
    static void onChargeSuccess(const std::string& orderId);
    static void openCafeHome();

    // What happens in play is not reported.
    static void setLevel(int /*level*/) {}
    static void onBegin(std::string_view /*missionId*/) {}
    static void onCompleted(std::string_view /*missionId*/) {}
    static void onFailed(std::string_view /*missionId*/, std::string_view /*cause*/) {}
    static void onUse(std::string_view /*item*/, int /*itemNumber*/) {}
    static void onEvent(std::string_view /*eventId*/, const Json::Object& /*eventData*/) {}
};

}  // namespace lumaloo
