/*
 * Wraps a listening socket on loopback and at most one accepted connection. The constructor binds
 * and learns the port, `Accept` replaces the current connection, and `Read` and `Write` work on
 * that one. Failures after construction show as false or as missing bytes, not as exceptions.
 */
#include "support/tcp_peer.hpp"

#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/text.hpp"
#include "engine/crypto/encoding.hpp"

namespace lumaloo {
namespace {

constexpr timeval kPatience{.tv_sec = 20};

}  // namespace

std::string Hex(std::string_view digits) {
    return FromHex(ReplaceAll(digits, " ", ""));
}

TcpPeer::TcpPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // An accepted connection inherits these. Without the delay, each write leaves by itself.
    const int on = 1;
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);

    // The port is left at zero, so the system picks a free one, and `getsockname` writes it back
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
    HangUp();
    close(listener_);
}

bool TcpPeer::Accept() {
    HangUp();
    connection_ = accept(listener_, nullptr, nullptr);
    return connection_ >= 0;
}

std::string TcpPeer::Read(size_t count) const {
    std::string bytes(count, '\0');
    // MSG_WAITALL waits for the full count. A close or timeout gives fewer bytes, and an error's
    // -1 becomes an empty string.
    if (count > 0) bytes.resize(std::max<ssize_t>(recv(connection_, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

void TcpPeer::Write(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end the
    // process.
    send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void TcpPeer::HangUp() {
    // Resetting to -1 keeps a second call from closing a number that the system may have given out
    // again.
    if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void TcpPeer::StopListening() const {
    // Shutdown wakes a thread blocked in `accept`, and the descriptor stays reserved until the
    // destructor closes it.
    shutdown(listener_, SHUT_RDWR);
}

}  // namespace lumaloo
