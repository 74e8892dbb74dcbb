#include "native/bridge/activity_bridge.hpp"

#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/java/player_activity.hpp"
#include "native/bridge/platform.hpp"

namespace lumaloo {
namespace {

/// Empty while the class holds none yet.
Maybe<JavaObject> CurrentActivity(JavaRuntime& java, std::string_view activityClass) {
    const JavaValue activity = java.GetStatic(activityClass, "currentActivity");
    if (activity.IsNull()) return {};
    return activity.Object();
}

}  // namespace

void AndroidVantorPlayer::OnCreate() {
    Scene::Instance().runInBackground = true;
    if (OnAndroid() && !jo) jo = CurrentActivity(Provided<JavaRuntime>::Get(), jc);
}

JavaValue AndroidVantorPlayer::Call(std::string_view method, std::string_view logElsewhere,
                                    const JavaArguments& arguments) {
    if (!OnAndroid()) {
        if (!logElsewhere.empty()) Log::Info("{}", logElsewhere);
        return {};
    }
    JavaRuntime& java = Provided<JavaRuntime>::Get();
    // An activity that was not there yet when the bridge was made is read now.
    if (!jo) jo = CurrentActivity(java, jc);
    return java.Call(jo ? *jo : JavaObject(), method, arguments);
}

void AndroidVantorPlayer::CheckPermissions(bool isLogin) {
    // The agreement can be ticked while the server is out of reach.
    const Maybe<ChannelInfo>& channel = GameData::Instance().chanelInfo;
    Call("CheckPermissions", "", {0, channel ? channel->enforced_acquisition_switch : 0, isLogin});
}

void AndroidVantorPlayer::GetCash(std::string mchId, std::string wxAppid, std::string pack_info) {
    Call("GetCash", "申请提现ByGetCashOnClick()",
         {std::move(mchId), std::move(wxAppid), std::move(pack_info)});
}

bool AndroidVantorPlayer::CheckPermissionsByGame() {
    const JavaValue granted = Call("CheckPermissionsByGame", "CheckPermissionsByGame");
    return granted.IsNull() || granted.Flag();
}

}  // namespace lumaloo
