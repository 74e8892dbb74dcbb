#include "silent_connections.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumaloo {
namespace {

using namespace std::chrono_literals;

/// Beside the connections, for whatever else the process opens.
constexpr size_t kOtherFiles = 100;
constexpr auto kSettlingLook = 100ms;
constexpr int kMostSettlingLooks = 100;

}  // namespace

bool RaiseOwnFileLimit(size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return true;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min<rlim_t>(wanted, limit.rlim_max);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= wanted;
}

int ConnectWithoutWaiting(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // On loopback the kernel finishes the handshake at once, whether or not the server has taken it.
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        close(socket);
        return -1;
    }
    return socket;
}

SilentConnections::SilentConnections(int port, size_t count) {
    std::error_code error;
    const auto open =
        static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {}));
    RaiseOwnFileLimit(open + count + kOtherFiles);
    sockets_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const int socket = ConnectWithoutWaiting(port);
        if (socket < 0) return;
        sockets_.push_back({.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0});
    }
}

SilentConnections::~SilentConnections() {
    for (const pollfd& socket : sockets_) close(socket.fd);
}

size_t SilentConnections::Closed() {
    poll(sockets_.data(), sockets_.size(), 0);
    return static_cast<size_t>(std::ranges::count_if(sockets_, [](const pollfd& socket) {
        return (socket.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }));
}

size_t SilentConnections::ClosedOnceSettled(size_t fewest) {
    size_t closed = Closed();
    for (int look = 0; look < kMostSettlingLooks; ++look) {
        std::this_thread::sleep_for(kSettlingLook);
        const size_t now = Closed();
        if (now == closed && now >= fewest) break;
        closed = now;
    }
    return closed;
}

}  // namespace lumaloo
