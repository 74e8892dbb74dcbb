#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumaloo {

/// The facts of a purchase, as keys and values in the order in which they were added.
using PayInfo = std::vector<std::pair<std::string, std::string>>;

/// A store platform's SDK. An operation that a platform does not have does nothing. Answers come back
/// through `NativeCallback`.
class NativeCallInterface {
public:
    virtual ~NativeCallInterface() = default;

    virtual void loadDeviceInfo() = 0;
    virtual void initSdk(const std::string& /*gateIp*/) {}
    virtual void sdkLogin(const std::string& /*loginData*/) {}
    virtual void RegisterPush() {}
    /// A platform may add facts of its own.
    virtual void sdkPay(PayInfo& /*payInfo*/, const std::string& /*pluginId*/) {}
    virtual void logout() {}
    virtual void accountSwitch() {}
    virtual void quit() {}
    virtual void requestProducts() {}
    virtual void showToolBar() {}
    virtual void hideToolBar() {}
    virtual void submitLoginGameRole(const std::string& /*dataType*/) {}
    virtual void sendDataToTalkingData(const std::string& /*methodName*/,
                                       const std::vector<std::string>& /*data*/) {}
    virtual void sendDataToTalkingDataCpa(const std::string& /*methodName*/,
                                          const std::vector<std::string>& /*data*/) {}
    virtual void updateGame(const std::string& /*uri*/) {}
    virtual std::string getChannelId() = 0;
};

}  // namespace lumaloo
