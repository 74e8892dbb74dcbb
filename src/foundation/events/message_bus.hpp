#pragma once

#include <string_view>
#include <vector>

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"
#include "foundation/events/bus_handler.hpp"
#include "foundation/events/event_args.hpp"

namespace lumaloo {

/// The immediate bus between pages and the callbacks of the phone and the advertisements.
class EventMsgMgr : public Service<EventMsgMgr> {
public:
    using EventFunc = BusHandler<const EventArgs&>;

    /// A handler that the key already has moves to the end of the call order.
    static void RegisterEvent(std::string_view key, EventFunc handler);
    static void RemoveEvent(std::string_view key, const EventFunc& handler);
    /// Calls, at once, the handlers that the key has now; false when it has none. A handler's error
    /// reaches the sender.
    static bool SendEvent(std::string_view key, const EventArgs& args = {});
    static void AllRemoveEvent();

private:
    StringMap<std::vector<EventFunc>> _messageHanlde;
};

/// The keys that the game sends.
namespace MessageKey {

/// [bool] The agreement's tick box has changed.
inline constexpr std::string_view kSetToggleCallBack = "SetToggleCallBack";
/// A rewarded video has been settled.
inline constexpr std::string_view kSetPlayVideoComplete = "SetPlayVideoComplete";
/// [int] The reward of a video watched for the weekly sign-in.
inline constexpr std::string_view kSetSignCallBack = "SetSignCallBack";
/// The app is back from the background.
inline constexpr std::string_view kTiXianRefresh = "TiXianRefresh";
/// [std::string] The authorisation code of a WeChat binding.
inline constexpr std::string_view kBindWxCodeByFenShen = "BindWxCodeByFenShen";

}  // namespace MessageKey

/// Keys that are reserved for the red packets; nothing sends them.
struct MessageDefine {
    static constexpr std::string_view RedPack1_Open = "RedPack1_Open";
    static constexpr std::string_view RedPack2_Open = "RedPack2_Open";
    static constexpr std::string_view RedPack3_Open = "RedPack3_Open";
    static constexpr std::string_view RedPack4_Open = "RedPack4_Open";
    static constexpr std::string_view RedPack1_Accept = "RedPack1_Accept";
    static constexpr std::string_view RedPack2_Accept = "RedPack2_Accept";
    static constexpr std::string_view RedPack3_Accept = "RedPack3_Accept";
    static constexpr std::string_view RedPack4_Accept = "RedPack4_Accept";
    static constexpr std::string_view ShowRedPackOpen = "ShowRedPackOpen";
    static constexpr std::string_view HideRedPackOpen = "HideRedPackOpen";
    static constexpr std::string_view ShowRedPackAccept = "ShowRedPackAccept";
    static constexpr std::string_view HideRedPackAccept = "HideRedPackAccept";
    static constexpr std::string_view ShowJinYuanBao = "ShowJinYuanBao";
    static constexpr std::string_view ShowSanQianHongBao = "ShowSanQianHongBao";
};

}  // namespace lumaloo
