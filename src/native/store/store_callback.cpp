#include "native/store/store_callback.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/java/java.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "native/store/store_caller.hpp"

namespace lumaloo {
namespace {

/// The kind of role report that tells the store that the player has left.
constexpr const char* kRoleLoggedOut = "4";

}  // namespace

void NativeCallback::OnAttach() {
    using WithText = void (NativeCallback::*)(const std::string&);
    const std::pair<const char*, WithText> withText[] = {
        {"onResume", &NativeCallback::onResume},
        {"onPause", &NativeCallback::onPause},
        {"onTerminate", &NativeCallback::onTerminate},
        {"onCallBack", &NativeCallback::onCallBack},
        {"onLoginSuccessed", &NativeCallback::onLoginSuccessed},
        {"onLoginFailed", &NativeCallback::onLoginFailed},
        {"onLogoutSuccessed", &NativeCallback::onLogoutSuccessed},
        {"onLogoutFailed", &NativeCallback::onLogoutFailed},
        {"onAccountSwitchSuccessed", &NativeCallback::onAccountSwitchSuccessed},
        {"onPaySuccessed", &NativeCallback::onPaySuccessed},
        {"onPayFailed", &NativeCallback::onPayFailed},
        {"onPayCanceled", &NativeCallback::onPayCanceled},
        {"onRequestProductsResult", &NativeCallback::onRequestProductsResult},
    };
    JavaMessages& messages = JavaMessages::Instance();
    for (const auto& [name, method] : withText) messages.Listen(*this, name, std::bind_front(method, this));
    messages.Listen(*this, "onQuit", [this](const std::string&) { onQuit(); });
    messages.Listen(*this, "onLogout", [this](const std::string&) { onLogout(); });
    messages.Listen(*this, "onbackLogin", [this](const std::string&) { onbackLogin(); });
}

void NativeCallback::onResume(const std::string& /*msg*/) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : application resume on ");
}

void NativeCallback::onPause(const std::string& /*msg*/) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : application pause on ");
}

void NativeCallback::onTerminate(const std::string& /*msg*/) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : application terminate on ");
}

void NativeCallback::onQuit() {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : quit game ");
}

void NativeCallback::onCallBack(const std::string& jsonStr) {
    Log::Debug("jsonStr:{}", jsonStr);
}

void NativeCallback::onLoginFailed(const std::string& msg) {
    BoxManager::Instance().ShowPopupMessage("登陆失败： " + msg);
}

void NativeCallback::onLogoutSuccessed(const std::string& msg) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : logout successed, msg is " + msg);
    NativeCaller::submitLoginGameRole(kRoleLoggedOut);
}

void NativeCallback::onLogoutFailed(const std::string& msg) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : logout failed, msg is " + msg);
}

void NativeCallback::onPaySuccessed(const std::string& /*resStr*/) {
    BoxManager::Instance().ShowPopupMessage("购买成功，等待发货!");
    // A copy, because the callback may start the next purchase.
    if (const BuySuccess callback = m_BuySuccess) callback(tabid);
}

void NativeCallback::onPayFailed(const std::string& msg) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : pay failed, the msg is " + msg);
}

void NativeCallback::onPayCanceled(const std::string& msg) {
    BoxManager::Instance().ShowPopupMessage("VantorNativeCallback : pay canceled, the msg is " + msg);
}

void NativeCallback::onRequestProductsResult(const std::string& productsInfo) {
    Log::Error("VantorNativeCallback : request products result is {}", productsInfo);
    productsInfoDic.clear();
    for (const std::string_view item : Split(productsInfo, '#')) {
        const std::vector<std::string_view> idAndPrice = Split(item, ':');
        if (idAndPrice.size() != 2) continue;
        if (!productsInfoDic.emplace(idAndPrice[0], idAndPrice[1]).second) return;
    }
}

}  // namespace lumaloo
