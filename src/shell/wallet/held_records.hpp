#pragma once

#include <span>
#include <string>

#include "api/game_data.hpp"
#include "engine/core/text.hpp"

// What the server last said, for screens that must also stand when it has said nothing. An absent record
// is null, and a pointer is good only until the next wait.
namespace lumaloo {

inline const UserData* HeldLogin() {
    const Maybe<S_AutoLogin>& answer = GameData::Instance().s_AutoLogin;
    return answer && answer->data ? &*answer->data : nullptr;
}

inline const UserExt* HeldWallet() {
    const Maybe<S_UserInfoExtends>& answer = GameData::Instance().userInfos;
    return answer && answer->data ? &*answer->data : nullptr;
}

inline bool HoldsWithdrawalOptions() {
    const Maybe<S_TiXianConfig>& answer = GameData::Instance().tiXianConfig;
    return answer && answer->data;
}

inline std::span<const S_TiXianConfig::Item> HeldWithdrawalOptions() {
    if (!HoldsWithdrawalOptions()) return {};
    return GameData::Instance().tiXianConfig->data->data;
}

inline std::string HeldNickname() {
    return HeldLogin() ? HeldLogin()->nickname : "";
}

inline std::string HeldServiceContact() {
    const Maybe<ChannelInfo>& channel = GameData::Instance().chanelInfo;
    return channel ? std::string(Trim(channel->service_qq)) : "";
}

}  // namespace lumaloo
