#include "native/store/statistics.hpp"

#include <fmt/core.h>

#include "native/store/store_caller.hpp"

namespace lumaloo {

void GameDataStatistics::cpa_firstTimeExperience(const std::string& action) {
    NativeCaller::sendDataToTalkingData("firstTimeExperience", {action});
}

void GameDataStatistics::cpa_retention(const std::string& action) {
    NativeCaller::sendDataToTalkingData("retention", {action});
}

void GameDataStatistics::setAccountId(const std::string& id) {
    NativeCaller::sendDataToTalkingData("setAccountId", {id});
}

void GameDataStatistics::setAccountName(const std::string& name) {
    NativeCaller::sendDataToTalkingData("setAccountName", {name});
}

void GameDataStatistics::setGameServer(const std::string& server) {
    NativeCaller::sendDataToTalkingData("setGameServer", {server});
}

void GameDataStatistics::onChargeRequest(const std::string& orderId, const std::string& itemId,
                                         double moneyAmount, const std::string& moneyType,
                                         double virtualCurrencyAmount, const std::string& paymentType) {
    NativeCaller::sendDataToTalkingData("onChargeRequest",
                                        {orderId, itemId, fmt::format("{}", moneyAmount), moneyType,
                                         fmt::format("{}", virtualCurrencyAmount), paymentType});
}

void GameDataStatistics::onChargeSuccess(const std::string& orderId) {
    NativeCaller::sendDataToTalkingData("onChargeSuccess", {orderId});
}

void GameDataStatistics::openCafeHome() {
    NativeCaller::sendDataToTalkingData("openCafeHome", {});
}

}  // namespace lumaloo
