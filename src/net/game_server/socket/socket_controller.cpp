#include "net/game_server/socket/socket_controller.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/string_map.hpp"
#include "engine/files/settings.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {
namespace {

/// The channels by name. The name of a destroyed channel reads as empty, and is free again.
struct SocketChannels : Service<SocketChannels> {
    StringMap<Ref<SocketController>> socketDict;
};

}  // namespace

SocketController* SocketController::GetSocketController(std::string_view channelName) {
    const Ref<SocketController>* channel = FindIn(SocketChannels::Instance().socketDict, channelName);
    return channel ? channel->Get() : nullptr;
}

SocketController& SocketController::AddSocketChannel(std::string channelName) {
    if (SocketController* channel = GetSocketController(channelName)) return *channel;
    return Scene::Instance().Root().CreateChild(std::move(channelName)).Add<SocketController>();
}

void SocketController::OnCreate() {
    if (GetSocketController(Object().name)) return;
    SocketChannels::Instance().socketDict[Object().name] = this;
    hasInit_ = false;
}

void SocketController::OnQuit() {
    Close();
    SocketChannels::Instance().socketDict.clear();
}

void SocketController::InitSocket(std::string address, int port, float autoBeatTime,
                                  int timeoutMilliseconds) {
    if (socketTool_) socketTool_->Clear();
    autoBeatTime_ = autoBeatTime;
    socketTool_ = std::make_unique<SocketTool>(Object().name, std::move(address), port, timeoutMilliseconds);
    Reconnect();
}

void SocketController::InitSocket(float autoBeatTime, int timeoutMilliseconds) {
    const Settings& settings = Settings::Instance();
    InitSocket(settings.Text("game_server.socket_host"),
               static_cast<int>(settings.Integer("game_server.socket_port")), autoBeatTime,
               timeoutMilliseconds);
}

void SocketController::Reconnect() {
    if (!socketTool_) return;
    socketTool_->Connect();
    StampSendTime();
}

void SocketController::Close() {
    if (!socketTool_) return;
    socketTool_->Clear();
    receiveHandlers_.clear();
}

bool SocketController::Send(const Packet& packet) {
    StampSendTime();
    return socketTool_ && socketTool_->SendMessage(packet);
}

bool SocketController::Send(int protoId, const GameMessage& msg) {
    StampSendTime();
    return socketTool_ && socketTool_->SendMessage(protoId, msg);
}

void SocketController::RegistReceiveHandler(int protoId, const Tracked& owner, ReceivePacketHandler handler) {
    receiveHandlers_[protoId].Connect(owner, std::move(handler));
}

void SocketController::UnregistReceiveHandler(int protoId, const Tracked& owner) {
    auto* handlers = FindIn(receiveHandlers_, protoId);
    if (!handlers) return;
    handlers->Disconnect(owner);
    if (!handlers->HasListeners()) receiveHandlers_.erase(protoId);
}

void SocketController::OnFrame(float /*deltaSeconds*/) {
    if (!socketTool_) return;
    while (const std::optional<Packet> packet = socketTool_->CheckReceivePacket()) {
        if (const auto* handlers = FindIn(receiveHandlers_, packet->nOpCode)) {
            handlers->Emit(packet->nOpCode, packet->kBody);
        }
    }
    if (autoBeatTime_ != 0 && IsReady() && Clock::Instance().GameSeconds() - lastSendTime_ > autoBeatTime_) {
        StampSendTime();
        onHeartBeatDue.Emit();
    }
}

void SocketController::StampSendTime() {
    lastSendTime_ = Clock::Instance().GameSeconds();
}

}  // namespace lumaloo
