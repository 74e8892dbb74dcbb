#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "net/game_server/http/http_manager.hpp"

namespace lumaloo {

/// The game's one channel to the game server over HTTP. It starts with the address of the setting
/// "game_server.address".
class NetManager : public Service<NetManager> {
public:
    NetManager();

    /// Drops the channel, with any request under way, for a fresh one.
    static void Release();

    void InitHttp(std::string sPath, std::string_view relativePath);
    /// Turns to the zone at this base address.
    static void ResetZoneUrl(const std::string& url);

    /// The scene root's call of every frame. Neither argument is used.
    void NetTick(float fDelta, int nScenesID);
    void HttpTick();

    /// Whether the request was sent; if so, `dShow` is called once, in a later tick.
    bool SendHttp(int nOpcode, GameMessagePtr kMsg, HttpHandler dShow, bool bLockScreen);

    static void CheckErrorPacket(const Packet& packet);
    static void OnNetErrorHandle(const std::string& code, const std::string& text);

private:
    void OpenChannel();

    std::shared_ptr<HTTPManager> httpManager_;
};

/// What the game does about the error codes of the game server.
class NetErrorHandle {
public:
    /// No code calls for more than the log line that the channel has written.
    static void ErrorMessage(std::string_view /*sErrorCode*/, std::string_view /*sErrorText*/) {}
    static void OnExitApp(bool /*confirmed*/) { World::Current().Quit(); }
    static void SessionOut(bool /*confirmed*/) {}
};

}  // namespace lumaloo
