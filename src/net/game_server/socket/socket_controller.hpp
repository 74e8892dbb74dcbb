#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "net/game_server/socket/socket_tool.hpp"

namespace lumaloo {

/// A lasting connection to the game server, known by the name of its scene object. Every frame it hands
/// the packets that have come to the handlers of their opcodes, and drops those that have none.
class SocketController : public Component {
public:
    /// The message is null for an opcode that this build does not know.
    using ReceivePacketHandler = std::function<void(int protoId, const GameMessagePtr& msg)>;

    /// Null when there is no channel of that name.
    static SocketController* GetSocketController(std::string_view channelName);
    /// The channel of that name, which is made when there is none.
    static SocketController& AddSocketChannel(std::string channelName);

    /// Starts to connect. An `autoBeatTime` (seconds) of 0 turns the heartbeat off.
    void InitSocket(std::string address, int port, float autoBeatTime, int timeoutMilliseconds);
    /// The same, to the host and port of the settings.
    void InitSocket(float autoBeatTime, int timeoutMilliseconds);
    void Reconnect();
    /// Ends the connection and removes every handler.
    void Close();

    SocketState State() const { return socketTool_ ? socketTool_->State() : SocketState::NONE; }
    bool IsReady() const { return State() == SocketState::WORKING; }
    /// Whether the channel's owner has marked it as set up. No owner does yet, so it stays false: a
    /// channel starts without the mark, and taking its name clears it.
    bool HasInit() const { return hasInit_; }

    /// False unless the channel is ready.
    bool Send(const Packet& packet);
    bool Send(int protoId, const GameMessage& msg);

    /// The handlers of one opcode are called in the order in which they were added, each for as long as
    /// its owner lives.
    void RegistReceiveHandler(int protoId, const Tracked& owner, ReceivePacketHandler handler);
    void UnregistReceiveHandler(int protoId, const Tracked& owner);
    static void DefaultHandler(int /*protoId*/, const GameMessagePtr& /*msg*/) {}

    /// Nothing has been sent for longer than the heartbeat's interval. The protocol has no message for
    /// that, so the channel's owner chooses one.
    Signal<> onHeartBeatDue;

private:
    void OnCreate() override;
    void OnFrame(float deltaSeconds) override;
    void OnQuit() override;
    void StampSendTime();

    std::unique_ptr<SocketTool> socketTool_;
    std::map<int, Signal<int, const GameMessagePtr&>> receiveHandlers_;
    float autoBeatTime_ = 0;
    double lastSendTime_ = 0;
    bool hasInit_ = false;
};

}  // namespace lumaloo
