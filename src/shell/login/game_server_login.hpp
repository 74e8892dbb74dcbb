#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"

namespace Com::Communication {
class PBConfigData;
class SCCheckVersion;
}  // namespace Com::Communication

namespace lumaloo {

/// The way in to the game server: the version check and, unless that asks for an update, the login.
/// A request that fails ends it. Nothing in play starts it.
class GameServerLogin : public Service<GameServerLogin> {
public:
    static void SendCheckVersion();
    /// Acts on the version check's reply, a frame later.
    static Task<> HaHa(std::shared_ptr<const Com::Communication::SCCheckVersion> reply);

    /// The configuration that came with the version checks, by name.
    std::map<std::string, std::shared_ptr<const Com::Communication::PBConfigData>> globalConfigDatas;
};

}  // namespace lumaloo
