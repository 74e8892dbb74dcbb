#pragma once

#include <string>
#include <vector>

#include "engine/routines/task.hpp"
#include "native/store/store_platform.hpp"

namespace lumaloo {

/// The game's way to the store platform. No platform is there until `loadDeviceInfo` has installed one;
/// before that, an operation that needs one logs an error and does nothing.
class NativeCaller {
public:
    /// Installs the platform that `SystemConfig` names, and starts it. A failure is only logged.
    static void loadDeviceInfo();

    static void initSdk(const std::string& gateIp);
    static void sdkLogin(const std::string& loginData);
    static void RegisterPush();
    static void sdkPay(PayInfo& payInfo, const std::string& pluginId);
    static void logout();
    static void accountSwitch();
    static void quit();
    /// A failure is only logged.
    static void requestProducts();
    static void showToolBar();
    static void hideToolBar();
    static void submitLoginGameRole(const std::string& dataType);
    static void sendDataToTalkingData(const std::string& methodName, const std::vector<std::string>& data);
    static void sendDataToTalkingDataCpa(const std::string& methodName, const std::vector<std::string>& data);
    /// Opens the address in the browser first.
    static void updateGame(const std::string& uri);
    /// Empty without a platform.
    static std::string getChannelId();

    /// Needs no platform.
    static std::string GetDeviceId();
    /// Lasts as long as the network mask may stay up.
    static Task<> _HideNetMask();
};

}  // namespace lumaloo
