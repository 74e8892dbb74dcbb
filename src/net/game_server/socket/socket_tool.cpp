#include "net/game_server/socket/socket_tool.hpp"

#include <functional>
#include <thread>
#include <utility>

// Without the deprecated forms, the calls that report into an error_code return nothing as well.
#define ASIO_NO_DEPRECATED
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>

#include "engine/core/log.hpp"
#include "net/game_server/message_codec.hpp"

namespace lumaloo {
namespace {

using asio::ip::tcp;

constexpr std::string_view kConnectFailed = "Socket connect Error: ";
constexpr std::string_view kSetUpFailed = "Connect error,Exception ";
constexpr std::string_view kReceiveFailed = "Exception happens in socket receive data. Exception ";
constexpr std::string_view kSendFailed = "End send error ";

}  // namespace

/// One connection with its thread. Every private operation runs on that thread, and the destructor
/// waits for it, so nothing of an old connection can reach the next.
class SocketTool::Connection {
public:
    explicit Connection(SocketTool& tool) : tool_(tool) {
        asio::post(io_, [this] { Resolve(); });
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Connection() {
        // Posted, so that the frames sent before it are handed to the system first.
        asio::post(io_, [this] { Shut(); });
        work_.reset();
        thread_.join();
    }

    void Send(std::string frame) {
        asio::post(io_, [this, frame = std::move(frame)] {
            const bool idle = outbox_.empty();
            outbox_ += frame;
            if (idle) SendHandler({});
        });
    }

private:
    void Resolve() {
        if (!std::in_range<uint16_t>(tool_.port_)) return Fail(kSetUpFailed, "there is no such port");
        resolver_.async_resolve(tcp::v4(), tool_.address_, std::to_string(tool_.port_),
                                std::bind_front(&Connection::ResolveHandler, this));
    }

    void ResolveHandler(asio::error_code error, const tcp::resolver::results_type& endpoints) {
        if (shut_) return;
        if (error) return Fail(kConnectFailed, error.message());
        asio::async_connect(socket_, endpoints, [this](asio::error_code result, const tcp::endpoint&) {
            ConnectHandler(result);
        });
    }

    void ConnectHandler(asio::error_code error) {
        if (shut_) return;
        if (error) return Fail(kConnectFailed, error.message());
        socket_.non_blocking(true, error);
        if (error) return Fail(kSetUpFailed, error.message());
        SetTimeouts();
        tool_.state_ = SocketState::WORKING;
        Receive(kFrameLengthBytes, &Connection::ReadLength);
    }

    /// These bound calls that block. They never end a connection for being quiet.
    void SetTimeouts() {
        const int milliseconds = std::max(tool_.timeoutMilliseconds_, 0);
        const timeval limit{.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000L};
        for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO}) {
            setsockopt(socket_.native_handle(), SOL_SOCKET, option, &limit, sizeof limit);
        }
    }

    using Reader = void (Connection::*)(std::string_view bytes);

    void Receive(size_t count, Reader reader) {
        asio::async_read(socket_, asio::buffer(tool_.receiveBuffer_, count),
                         std::bind_front(&Connection::ReceiveHandler, this, reader));
    }

    void ReceiveHandler(Reader reader, asio::error_code error, size_t count) {
        if (shut_) return;
        if (error == asio::error::eof) return End(SocketState::CLOSE, "remote close the socket");
        if (error) return Fail(kReceiveFailed, error.message());
        try {
            (this->*reader)({tool_.receiveBuffer_.data(), count});
        } catch (const std::exception& failure) {
            Fail(kReceiveFailed, failure.what());
        }
    }

    void ReadLength(std::string_view bytes) { Receive(BytesAfterLength(bytes), &Connection::ReadBody); }

    void ReadBody(std::string_view bytes) {
        tool_.ReceiveNewMessage(PacketOf(bytes));
        Receive(kFrameLengthBytes, &Connection::ReadLength);
    }

    /// Hands the system as much of the outbox as it takes, and comes back when it takes more.
    void SendHandler(asio::error_code error) {
        if (shut_) return;
        while (!error && !outbox_.empty()) outbox_.erase(0, socket_.write_some(asio::buffer(outbox_), error));
        if (error == asio::error::would_block) {
            socket_.async_wait(tcp::socket::wait_write, std::bind_front(&Connection::SendHandler, this));
        } else if (error) {
            Fail(kSendFailed, error.message());
        }
    }

    void Fail(std::string_view what, std::string_view why) {
        End(SocketState::ERROR, std::string(what).append(why));
    }

    void End(SocketState state, std::string reason) {
        Shut();
        tool_.endings_.Enqueue({state, std::move(reason)});
        tool_.state_ = state;
    }

    void Shut() {
        shut_ = true;
        resolver_.cancel();
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    SocketTool& tool_;
    asio::io_context io_{1};
    asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
    tcp::resolver resolver_{io_};
    tcp::socket socket_{io_};
    /// The bytes of every frame that has yet to leave, in one row: that is why frames never interleave.
    std::string outbox_;
    bool shut_ = false;
    std::thread thread_;
};

SocketTool::SocketTool(std::string name, std::string address, int port, int timeoutMilliseconds)
    : name_(std::move(name)),
      address_(std::move(address)),
      port_(port),
      timeoutMilliseconds_(timeoutMilliseconds) {}

SocketTool::~SocketTool() = default;

void SocketTool::Connect() {
    Clear();
    state_ = SocketState::CONNECTING;
    try {
        connection_ = std::make_unique<Connection>(*this);
    } catch (const std::system_error& error) {
        state_ = SocketState::ERROR;
        Log::Error("{}{}", kSetUpFailed, error.what());
    }
}

void SocketTool::Clear() {
    connection_.reset();
    LogEndings();
    receiveBuffer_.fill(0);
    receivePackage_.Clear();
    state_ = SocketState::CREATE;
}

bool SocketTool::SendMessage(int msgId, const GameMessage& msg) {
    if (!Connected()) return false;
    connection_->Send(WriteFrame(msgId, msg));
    return true;
}

bool SocketTool::SendMessage(const Packet& packet) {
    if (!Connected()) return false;
    if (!packet.kBody) throw MessageError("a packet without a message cannot be sent");
    return SendMessage(packet.nOpCode, *packet.kBody);
}

std::optional<Packet> SocketTool::CheckReceivePacket() {
    LogEndings();
    return receivePackage_.Dequeue();
}

size_t SocketTool::BytesAfterLength(std::string_view lengthBytes) {
    const int32_t length = ByteGetInt(lengthBytes, 0);
    if (length < 0 || std::cmp_greater(length, kMaxBodyBytes)) {
        throw MessageError(fmt::format("a frame cannot hold {} bytes", length));
    }
    return kFrameOpcodeBytes + length;
}

Packet SocketTool::PacketOf(std::string_view bytes) {
    const int opcode = ByteGetInt(bytes, 0);
    return {opcode, PBConvert::toObject(opcode, bytes.substr(kFrameOpcodeBytes))};
}

void SocketTool::LogEndings() {
    while (const std::optional<Ending> ending = endings_.Dequeue()) {
        if (ending->state == SocketState::ERROR) {
            Log::Error("{}", ending->reason);
        } else {
            Log::Info("{}", ending->reason);
        }
    }
}

}  // namespace lumaloo
