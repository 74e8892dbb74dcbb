#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/scene.hpp"

namespace lumaloo {

/// Receives the store platform's answers. The Java layer sends them, by the names of these operations,
/// to the scene object "NativeCallback". Most are only shown as a notice.
class NativeCallback : public SoleComponent<NativeCallback> {
public:
    using BuySuccess = std::function<void(int tabid)>;

    static NativeCallback& Instance() { return FindOrCreate("NativeCallback"); }

    void onResume(const std::string& msg);
    void onPause(const std::string& msg);
    void onTerminate(const std::string& msg);
    void onQuit();
    void onCallBack(const std::string& jsonStr);

    // The game has its own account, so the store's comings and goings change nothing in it.
    void onLoginSuccessed(const std::string& /*message*/) {}
    void onLoginFailed(const std::string& msg);
    void onLogout() {}
    void onbackLogin() {}
    void onLogoutSuccessed(const std::string& msg);
    void onLogoutFailed(const std::string& msg);
    void onAccountSwitchSuccessed(const std::string& /*msg*/) {}

    void onPaySuccessed(const std::string& resStr);
    void onPayFailed(const std::string& msg);
    void onPayCanceled(const std::string& msg);
    /// Takes "id:price#id:price". Items of another form are skipped; a repeated id ends the list.
    void onRequestProductsResult(const std::string& productsInfo);

    // The latest purchase, which is kept until the next.
    BuySuccess m_BuySuccess;
    int tabid = 0;
    /// Prices by product id, from the last product list.
    std::map<std::string, std::string> productsInfoDic;

private:
    void OnAttach() override;
};

}  // namespace lumaloo
