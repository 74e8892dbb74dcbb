#pragma once

#include <string>
#include <string_view>

#include "engine/core/maybe.hpp"
#include "engine/java/java.hpp"
#include "engine/java/player_activity.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

/// The gateway to the phone's current activity, for whatever needs its screen. The answers come later,
/// as messages to other objects. Off the phone nothing answers.
class AndroidVantorPlayer : public SoleComponent<AndroidVantorPlayer> {
public:
    static AndroidVantorPlayer& Instance() { return FindOrCreate("AndroidVantorPlayer"); }

    /// "Login" gets `AndroidCallVantorCallBack` with "2" (go on) or "4" (refused).
    void CheckPermissions(bool isLogin);
    /// "Login" gets `AndroidCallVantorCallBackByWXLogin` with the authorisation code, or
    /// `AndroidCallVantorCallBack` with "4" when the player cancels.
    void WXLogin() { Call("WXLogin", "开启了微信登陆"); }
    /// The tools bridge gets `OnWXBindResult` with the code, unless the player cancels.
    void WXBind() { Call("WXBind"); }
    /// Confirms a payout. "DanJuPanel" gets `AndroidCallVantorCallBackDanJuResult` with a JSON object whose
    /// `result` is "success" or "cancel" and whose `package_info`, if the phone gives one, is `pack_info`,
    /// or `AndroidCallVantorCallBackDanJuResultFail` with a notice.
    void GetCash(std::string mchId, std::string wxAppid, std::string pack_info);

    // Nothing in play uses these.
    void CheckPermissionsHP(bool isLogin) { Call("CheckPermissions", "", {0, 1, isLogin}); }
    bool CheckPermissionsByGame();
    void SetParamClear() { Call("SetParamClear"); }
    void SetInitYSDK() { Call("initYSDK"); }
    void SetShowYHXY() { Call("ShowYHXY"); }
    void SetShowYSZC() { Call("ShowYSXY"); }
    void SetInitAd() { Call("SetInitAd", "开启了SetInitAd"); }
    void SetInitYsdk() { Call("SetInitYsdk", "开启了SetInitYsdk"); }
    void SetInitWXLogin() { Call("SetInitWXLogin", "开启了SetInitWXLogin"); }
    void SetOAIDOwn() { Call("SetOAIDOwn", "开启了isSetOAIDOwn"); }
    void SetOAID() { Call("SetOAID", "开启了isSetOAID"); }
    void CloseGameAdvice() {}

    /// The class of the engine's activity, and the activity itself, read from it when the bridge is made.
    /// Both are the phone's alone: elsewhere `jo` stays empty.
    std::string_view jc = kPlayerActivityClass;
    Maybe<JavaObject> jo;

private:
    /// The game keeps going while it is not in front: the timers, the stamina and the advertisements.
    void OnCreate() override;
    /// Off the phone it only logs the line, if there is one.
    JavaValue Call(std::string_view method, std::string_view logElsewhere = "",
                   const JavaArguments& arguments = {});
};

}  // namespace lumaloo
