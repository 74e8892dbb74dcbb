#include "server/http/listener.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/connection.hpp"
#include "server/http/open_files.hpp"

namespace lumaloo::server {
namespace {

using namespace std::chrono_literals;

/// What Accept returns when the port is to wait for room before it takes another connection.
constexpr int kAwaitingRoom = -2;

/// After an accept that failed for want of memory, or the like.
constexpr auto kAcceptRetryDelay = 10ms;
/// Often enough that a connection overstays its shortest allowance by a tenth of it at most, and
/// no oftener than a few times a second.
std::chrono::milliseconds SweepInterval(const ConnectionLimits& limits) {
    constexpr auto kShortest = 10ms, kLongest = 250ms;
    return std::clamp(std::min({limits.request, limits.write, limits.idle, limits.linger}) / 10,
                      std::chrono::milliseconds(kShortest), std::chrono::milliseconds(kLongest));
}

}  // namespace

/// The listening socket, the loop that waits on it and on every connection, and the connections.
struct Listener::Loop final : private Watcher, private ConnectionOwner, private FileReserve::Waiter {
    Loop(ConnectionRoster& roster, FileReserve& files, ConnectionLimits limits, size_t mostThreads)
        : roster(roster),
          files(files),
          limits(limits),
          interval(SweepInterval(limits)),
          loop(mostThreads, interval, [this] {
              this->roster.Sweep(interval);
              // Files may have been closed that are not connections, and the connections may all have
              // been busy when a newcomer came.
              this->files.TopUp();
              OnReserveBack();
          }) {}

    ~Loop() {
        Stop();
        files.Forget(*this);
        if (listening >= 0) close(listening);
    }

    /// Returns the port that was taken, or -1.
    int Bind(const std::string& host, uint16_t port) {
        addrinfo wanted{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0 || !found)
            return -1;
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, &freeaddrinfo);
        listening = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Alone, SO_REUSEADDR lets a stopped server's port be taken again at once, but never shared.
        const int yes = 1;
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
            bind(listening, found->ai_addr, found->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0 ||
            getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
            return -1;
        }
        return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                 : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    }

    void Start(ssl_ctx_st* tls, HttpHandler handler) {
        exchange.emplace(std::move(handler), limits.requestBytes,
                         std::chrono::duration_cast<std::chrono::seconds>(limits.idle));
        services.emplace(ConnectionServices{roster, files, loop, *this, *exchange, tls, limits});
        WatchPort();
        loop.Start();
    }

    /// The port's socket stands among the newcomers, since each turn of it takes one in.
    void WatchPort() {
        loop.Watch(listening, *this, EventLoop::Readiness::Readable, EventLoop::Standing::Newcomer);
    }

    /// Takes one connection, and lets the next be taken on another thread while this one starts here.
    void OnReady() override {
        const int socket = Accept();
        if (socket == kAwaitingRoom) return;
        WatchPort();
        if (socket < 0) return;
        auto owned = std::make_unique<Connection>(socket, *services);
        Connection& connection = *owned;
        {
            const std::lock_guard lock(mutex);
            connections.emplace(&connection, std::move(owned));
        }
        connection.Start();
    }

    /// A newcomer's socket, -1, or kAwaitingRoom. With no file left to open, the newcomer is treated as one
    /// at the cap: it takes the number of a descriptor of the reserve, and the connection idle longest is
    /// closed to give one back. Until one is back, the port takes no newcomer and closes no other
    /// connection for want of a file: each newcomer costs one.
    int Accept() {
        int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0) return socket;
        if (!OutOfFiles()) return AcceptFailed();
        if (files.GiveUp()) {
            socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                if (CloseOneForFile()) return socket;
                // Every connection is being answered: the newcomer is told at once rather than kept waiting.
                files.Close(socket);
                return -1;
            }
            // The number given up is free for whatever opens a file next, and the next sweep takes it back.
            if (!OutOfFiles()) return AcceptFailed();
            // Another open took it first: it is paid for like a newcomer.
        }
        CloseOneForFile();
        // Watched again once the reserve is back, or at the next sweep.
        awaitingRoom = true;
        if (files.Await(*this) || !awaitingRoom.exchange(false)) return kAwaitingRoom;
        return -1;
    }

    static bool OutOfFiles() { return errno == EMFILE || errno == ENFILE; }

    /// After a failure that is not for want of a file.
    static int AcceptFailed() {
        if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED)
            std::this_thread::sleep_for(kAcceptRetryDelay);
        return -1;
    }

    /// Unless the connections closed for the reserve already are enough to make it whole. Only a connection
    /// whose number is below the limit on open files will do: should the limit have been lowered below
    /// numbers in use, closing one beyond it would free nothing. False when one was wanted, and every such
    /// connection is being answered.
    bool CloseOneForFile() {
        if (!files.Owe() || roster.MakeRoomForFile(FileNumberLimit())) return true;
        files.Forgive();
        return false;
    }

    /// The port is watched again if it was waiting for room.
    void OnReserveBack() override {
        if (awaitingRoom.exchange(false)) WatchPort();
    }

    void Release(Connection& connection) override {
        // Declared before the lock, so that the connection closes once the lock is let go.
        std::unique_ptr<Connection> released;
        const std::lock_guard lock(mutex);
        const auto found = connections.find(&connection);
        if (found == connections.end()) return;
        released = std::move(found->second);
        connections.erase(found);
    }

    /// The threads end first, each once it has done what it was doing, an answer included. Then every
    /// connection that is left closes.
    void Stop() {
        loop.Stop();
        const std::lock_guard lock(mutex);
        connections.clear();
    }

    ConnectionRoster& roster;
    FileReserve& files;
    const ConnectionLimits limits;
    const std::chrono::milliseconds interval;
    int listening = -1;
    /// The port is not watched until there is room again.
    std::atomic<bool> awaitingRoom = false;
    EventLoop loop;
    std::optional<Exchange> exchange;
    std::optional<ConnectionServices> services;
    std::mutex mutex;
    std::unordered_map<Connection*, std::unique_ptr<Connection>> connections;
};

Listener::Listener(const std::string& address, ConnectionRoster& roster, FileReserve& files,
                   ConnectionLimits limits, size_t mostThreads) {
    const size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    uint16_t port = 0;
    const auto parsed = std::from_chars(address.data() + (colon + 1), end, port);
    if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::runtime_error("\"" + address + "\" is not of the form HOST:PORT");
    }
    host_ = address.substr(0, colon);
    if (host_.starts_with('[') && host_.ends_with(']')) host_ = host_.substr(1, host_.size() - 2);
    loop_ = std::make_unique<Loop>(roster, files, limits, mostThreads);
    port_ = loop_->Bind(host_, port);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + address);
}

Listener::~Listener() {
    Stop();
}

void Listener::Start(ssl_ctx_st* tls, Handler handler) {
    loop_->Start(tls, std::move(handler));
}

void Listener::Stop() {
    loop_->Stop();
}

}  // namespace lumaloo::server
