#include "native/store/platforms.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "native/store/store_callback.hpp"

namespace lumaloo {
namespace {

std::vector<std::string> EntriesOf(const PayInfo& payInfo) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : payInfo) entries.push_back(fmt::format("{}={}", key, value));
    return entries;
}

}  // namespace

void AndroidNativeCallerImpl::CallJava(std::string_view method, const JavaArguments& arguments) {
    Provided<JavaRuntime>::Get().CallStatic(JAVA_CLASS_NAME, method, arguments);
}

void AndroidNativeCallerImpl::sdkPay(PayInfo& payInfo, const std::string& /*pluginId*/) {
    CallJava("pay", {EntriesOf(payInfo)});
}

void SelfAnsweringPlatform::logout() {
    NativeCallback::Instance().onLogout();
}

void SelfAnsweringPlatform::accountSwitch() {
    NativeCallback::Instance().onbackLogin();
}

void SelfAnsweringPlatform::quit() {
    NativeCallback::Instance().onQuit();
}

void AndroidNormalNativeCallerImpl::loadDeviceInfo() {
    Log::Debug("EmptyNativeCallerImpl");
}

void AndroidNormalNativeCallerImpl::sdkPay(PayInfo& /*payInfo*/, const std::string& /*pluginId*/) {
    BoxManager::Instance().ShowPopupMessage("暂不支持");
}

void EditorNativeCallerImpl::loadDeviceInfo() {
    Log::Debug("EditorNativeCallerImpl");
}

void EditorNativeCallerImpl::sdkPay(PayInfo& payInfo, const std::string& /*pluginId*/) {
    payInfo.emplace_back("payType", "Editor");
    NativeCallback::Instance().onPaySuccessed(Join(EntriesOf(payInfo), "&") + "&");
}

void iPhoneNativeCallerImpl::loadDeviceInfo() {
    Log::Debug("iPhoneNativeCallerImpl");
}

}  // namespace lumaloo
