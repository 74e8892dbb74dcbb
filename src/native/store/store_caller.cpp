#include "native/store/store_caller.hpp"

#include "engine/core/browser.hpp"
#include "engine/core/log.hpp"
#include "engine/core/system_info.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/roots/system_config.hpp"
#include "native/store/platforms.hpp"
#include "native/store/store_callback.hpp"

namespace lumaloo {
namespace {

constexpr double kNetMaskSeconds = 5;

std::unique_ptr<NativeCallInterface> MakePlatform(PlatformId id) {
    switch (id) {
        case PlatformId::Editor: return std::make_unique<EditorNativeCallerImpl>();
        case PlatformId::Appstore: return std::make_unique<iPhoneNativeCallerImpl>();
        case PlatformId::GooglePlay: return std::make_unique<AndroidNativeCallerImpl>();
        case PlatformId::AndroidNormal: return std::make_unique<AndroidNormalNativeCallerImpl>();
    }
    return nullptr;
}

/// The installed platform. Without one, the log names the operation that wanted it.
NativeCallInterface* PlatformFor(const char* operation) {
    NativeCallInterface* platform = Provided<NativeCallInterface>::Find();
    if (!platform) Log::Error("{}: no store platform is installed", operation);
    return platform;
}

}  // namespace

void NativeCaller::loadDeviceInfo() {
    if (auto chosen = MakePlatform(SystemConfig::Instance().platformId)) {
        Provided<NativeCallInterface>::Own(std::move(chosen));
        // The platform's answers need their receiver from now on.
        NativeCallback::Instance();
    }
    try {
        if (auto* platform = PlatformFor(__func__)) platform->loadDeviceInfo();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void NativeCaller::requestProducts() {
    try {
        if (auto* platform = PlatformFor(__func__)) platform->requestProducts();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void NativeCaller::initSdk(const std::string& gateIp) {
    if (auto* platform = PlatformFor(__func__)) platform->initSdk(gateIp);
}

void NativeCaller::sdkLogin(const std::string& loginData) {
    if (auto* platform = PlatformFor(__func__)) platform->sdkLogin(loginData);
}

void NativeCaller::RegisterPush() {
    if (auto* platform = PlatformFor(__func__)) platform->RegisterPush();
}

void NativeCaller::sdkPay(PayInfo& payInfo, const std::string& pluginId) {
    if (auto* platform = PlatformFor(__func__)) platform->sdkPay(payInfo, pluginId);
}

void NativeCaller::logout() {
    if (auto* platform = PlatformFor(__func__)) platform->logout();
}

void NativeCaller::accountSwitch() {
    if (auto* platform = PlatformFor(__func__)) platform->accountSwitch();
}

void NativeCaller::quit() {
    if (auto* platform = PlatformFor(__func__)) platform->quit();
}

void NativeCaller::showToolBar() {
    if (auto* platform = PlatformFor(__func__)) platform->showToolBar();
}

void NativeCaller::hideToolBar() {
    if (auto* platform = PlatformFor(__func__)) platform->hideToolBar();
}

void NativeCaller::submitLoginGameRole(const std::string& dataType) {
    if (auto* platform = PlatformFor(__func__)) platform->submitLoginGameRole(dataType);
}

void NativeCaller::sendDataToTalkingData(const std::string& methodName,
                                         const std::vector<std::string>& data) {
    if (auto* platform = PlatformFor(__func__)) platform->sendDataToTalkingData(methodName, data);
}

void NativeCaller::sendDataToTalkingDataCpa(const std::string& methodName,
                                            const std::vector<std::string>& data) {
    if (auto* platform = PlatformFor(__func__)) platform->sendDataToTalkingDataCpa(methodName, data);
}

void NativeCaller::updateGame(const std::string& uri) {
    auto* platform = PlatformFor(__func__);
    if (!platform) return;
    Browser::OpenURL(uri);
    platform->updateGame(uri);
}

std::string NativeCaller::getChannelId() {
    auto* platform = PlatformFor(__func__);
    return platform ? platform->getChannelId() : "";
}

std::string NativeCaller::GetDeviceId() {
    return "sanxiao_" + SystemInfo::Instance().deviceUniqueIdentifier;
}

Task<> NativeCaller::_HideNetMask() {
    co_await Seconds(kNetMaskSeconds);
}

}  // namespace lumaloo
