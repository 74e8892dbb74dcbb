#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "net/game_server/frame.hpp"
#include "net/game_server/packet.hpp"
#include "net/game_server/socket/locked_queue.hpp"

namespace lumaloo {

enum class SocketState { NONE, CREATE, CONNECTING, WORKING, CLOSE, ERROR };

/// A TCP client that carries frames. While it is connected, a thread of its own sends, receives and
/// decodes; the operations here are for the main thread. After CLOSE or ERROR it stays so until it is
/// told to connect again.
class SocketTool {
public:
    /// The longest message that can be received.
    static constexpr size_t kMaxBodyBytes = 8088;

    SocketTool(std::string name, std::string address, int port, int timeoutMilliseconds);
    SocketTool(const SocketTool&) = delete;
    SocketTool& operator=(const SocketTool&) = delete;
    ~SocketTool();

    /// Clears, and starts to connect.
    void Connect();
    void Reconnect() { Connect(); }
    /// Ends the connection and its thread, and drops the packets that nobody has taken.
    void Clear();
    void Close() { Clear(); }

    /// False unless the state is WORKING. Frames leave whole, in the order in which they were sent.
    bool SendMessage(int msgId, const GameMessage& msg);
    /// Throws a MessageError for a packet without a message.
    bool SendMessage(const Packet& packet);

    /// The oldest packet received. Also writes to the log what the connection has had to say.
    std::optional<Packet> CheckReceivePacket();
    /// For any thread.
    void ReceiveNewMessage(Packet packet) { receivePackage_.Enqueue(std::move(packet)); }

    // The two steps of decoding: a frame's length says how many bytes follow, and those hold the packet.
    // Both throw a MessageError for bytes that cannot be right.
    static size_t BytesAfterLength(std::string_view lengthBytes);
    static Packet PacketOf(std::string_view bytes);

    const std::string& Name() const { return name_; }
    SocketState State() const { return state_; }
    bool Connected() const { return State() == SocketState::WORKING; }

private:
    class Connection;

    /// Why a connection ended. The log belongs to the main thread, so the line waits for that.
    struct Ending {
        SocketState state;
        std::string reason;
    };

    void LogEndings();

    const std::string name_;
    const std::string address_;
    const int port_;
    const int timeoutMilliseconds_;

    std::atomic<SocketState> state_ = SocketState::CREATE;
    LockedQueue<Packet> receivePackage_;
    LockedQueue<Ending> endings_;
    /// The connection's thread alone uses it: for a length, then for an opcode and its message.
    std::array<char, kFrameOpcodeBytes + kMaxBodyBytes> receiveBuffer_{};
    std::unique_ptr<Connection> connection_;
};

}  // namespace lumaloo
