#include "native/bridge/activity_bridge.hpp"

#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/java/player_activity.hpp"
#include "native/bridge/platform.hpp"

namespace lumaloo {

JavaValue AndroidVantorPlayer::Call(std::string_view method, std::string_view logElsewhere,
                                    const JavaArguments& arguments) {
    if (!OnAndroid()) {
        if (!logElsewhere.empty()) Log::Info("{}", logElsewhere);
        return {};
    }
    JavaRuntime& java = Provided<JavaRuntime>::Get();
    return java.Call(java.GetStatic(kPlayerActivityClass, "currentActivity").Object(), method, arguments);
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
