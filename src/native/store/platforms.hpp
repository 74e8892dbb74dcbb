#pragma once

#include <string_view>

#include "engine/java/java.hpp"
#include "native/store/store_platform.hpp"

namespace lumaloo {

/// Android with a store: each operation is one static call on the Java layer's plug-in manager, and a
/// failure of that call reaches the caller.
class AndroidNativeCallerImpl final : public NativeCallInterface {
public:
    static constexpr std::string_view JAVA_CLASS_NAME = "com.corax4.Mirehold.PluginManager";

    void loadDeviceInfo() override { CallJava("loadDeviceInfo"); }
    void initSdk(const std::string& gateIp) override { CallJava("initSdk", {gateIp}); }
    void sdkLogin(const std::string& loginData) override { CallJava("login", {loginData}); }
    void sdkPay(PayInfo& payInfo, const std::string& pluginId) override;
    void logout() override { CallJava("logout"); }
    void accountSwitch() override { CallJava("accountSwitch"); }
    void quit() override { CallJava("quit"); }
    void requestProducts() override { CallJava("requestProducts"); }
    void showToolBar() override { CallJava("showToolBar"); }
    void hideToolBar() override { CallJava("hideToolBar"); }
    using NativeCallInterface::submitLoginGameRole;
    void submitLoginGameRole(const std::vector<std::string>& roleData) {
        CallJava("submitLoginGameRole", {roleData});
    }
    void sendDataToTalkingData(const std::string& methodName, const std::vector<std::string>& data) override {
        CallJava("sendDataToTalkingData", {methodName, data});
    }
    void updateGame(const std::string& uri) override { CallJava("updateGame", {uri}); }
    std::string getChannelId() override { return "android"; }

private:
    static void CallJava(std::string_view method, const JavaArguments& arguments = {});
};

/// A platform without an SDK, which answers for itself at once.
class SelfAnsweringPlatform : public NativeCallInterface {
public:
    void logout() override;
    void accountSwitch() override;
    void quit() override;
};

/// Android without a store: nothing can be bought.
class AndroidNormalNativeCallerImpl final : public SelfAnsweringPlatform {
public:
    void loadDeviceInfo() override;
    void sdkPay(PayInfo& payInfo, const std::string& pluginId) override;
    std::string getChannelId() override { return "sanxiao_android_normal"; }
};

/// A developer's desk: every purchase succeeds.
class EditorNativeCallerImpl final : public SelfAnsweringPlatform {
public:
    void loadDeviceInfo() override;
    void sdkPay(PayInfo& payInfo, const std::string& pluginId) override;
    std::string getChannelId() override { return "sanxiao_editor"; }
};

/// iOS, where the game has a channel id and no SDK.
class iPhoneNativeCallerImpl final : public NativeCallInterface {
public:
    void loadDeviceInfo() override;
    std::string getChannelId() override { return "sanxiao_ios"; }
};

}  // namespace lumaloo
