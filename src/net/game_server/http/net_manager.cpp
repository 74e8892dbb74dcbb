#include "net/game_server/http/net_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/files/settings.hpp"
#include "foundation/boxes/box_manager.hpp"

namespace lumaloo {

NetManager::NetManager() {
    OpenChannel();
}

void NetManager::Release() {
    Instance().OpenChannel();
}

void NetManager::OpenChannel() {
    httpManager_ = std::make_shared<HTTPManager>(false);
    httpManager_->netErrorHandle = OnNetErrorHandle;
    httpManager_->onUnlockScreen.Connect([] {
        Log::Warning("BoxManager.ClearNetMask()");
        BoxManager::Instance().ClearNetMask();
    });
    InitHttp(Settings::Instance().Text("game_server.address"), "");
}

void NetManager::InitHttp(std::string sPath, std::string_view relativePath) {
    httpManager_->SetServerUrl(std::move(sPath), relativePath);
}

void NetManager::ResetZoneUrl(const std::string& url) {
    Instance().InitHttp(url + "entry/", "");
}

void NetManager::NetTick(float /*fDelta*/, int /*nScenesID*/) {
    HttpTick();
}

void NetManager::HttpTick() {
    // Held for the whole tick, because a handler may release the channel.
    const std::shared_ptr<HTTPManager> channel = httpManager_;
    channel->Tick();
}

bool NetManager::SendHttp(int nOpcode, GameMessagePtr kMsg, HttpHandler dShow, bool bLockScreen) {
    const bool sent = httpManager_->Send(nOpcode, std::move(kMsg), !bLockScreen, std::move(dShow));
    if (sent && bLockScreen) Log::Warning("BoxManager.CreateNetMask()");
    return sent;
}

void NetManager::CheckErrorPacket(const Packet& packet) {
    Log::Error("Error opcode: {}", packet.nOpCode);
}

void NetManager::OnNetErrorHandle(const std::string& code, const std::string& text) {
    NetErrorHandle::ErrorMessage(code, text);
}

}  // namespace lumaloo
