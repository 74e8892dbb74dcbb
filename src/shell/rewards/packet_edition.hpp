#pragma once

#include <optional>

#include "api/game_data.hpp"
#include "native/bridge/tools_bridge.hpp"

// What the red-packet page and its result page both go by.
namespace lumaloo {

enum class PacketEdition {
    /// "a": neither page does anything.
    Idle = 1,
    /// "b": one video for one packet.
    Video = 2,
    /// "c": a pool that is saved up and paid out.
    Pool = 3,
};

inline PacketEdition CurrentPacketEdition() {
    return static_cast<PacketEdition>(AndroidVantorTools::Instance().GetVersionTypeByInt());
}

/// The code of the group whose pool it is; nothing when the login did not learn it.
inline std::optional<int> PacketGroupCode() {
    const Maybe<GroupData>& group = GameData::Instance().groupData;
    if (!group || !group->name) return {};
    return group->name->coding;
}

}  // namespace lumaloo
