#include "server/http/listener.hpp"

#include <charconv>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

#include "server/http/connection.hpp"

namespace lumaloo::server {
namespace {

constexpr size_t kMostThreads = 64;
constexpr size_t kLongestBodyBytes = 32 * 1024;
constexpr size_t kLongestPathBytes = 256;
constexpr auto kAcceptRetryDelay = std::chrono::milliseconds(10);

/// Lets the library read and write through a connection of ours.
class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : connection_(connection) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override { return connection_.Read(bytes, size); }
    ssize_t write(const char* bytes, size_t size) override {
        connection_.Write({bytes, size});
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    Connection& connection_;
};

/// Keeps the library from unpacking, packing or cutting up bodies: nothing here needs that, and a small
/// request could cost much memory through it.
void Simplify(httplib::Request& request) {
    for (const char* name : {"Content-Encoding", "Accept-Encoding", "Content-Type"})
        request.headers.erase(name);
    request.ranges.clear();
    if (request.path.size() > kLongestPathBytes) request.path.clear();
}

}  // namespace

/// The library parses requests and writes responses. Accepting and waiting are done here, because its
/// own loop keeps a fixed pool of threads and cannot stop while a client holds a connection open.
/// Its constructor makes the process ignore SIGPIPE, which writing through OpenSSL relies on.
class Listener::Workers : private httplib::Server {
public:
    /// Returns the port that was taken, or -1.
    int Bind(const std::string& host, int port) {
        // The library's default would let two servers share a port without a word.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        return bound > 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? bound : -1;
    }

    void Start(ssl_ctx_st* tls, const Listener::Handler& handler) {
        const auto respond = [handler](const httplib::Request& request, httplib::Response& response) {
            const HttpReply reply = handler({request.method == "POST", request.path, request.params,
                                             request.get_header_value("token"), request.body});
            response.status = static_cast<int>(reply.status);
            response.set_content(reply.body, reply.contentType);
        };
        Get(".*", respond);
        Post(".*", respond);
        set_payload_max_length(kLongestBodyBytes);
        set_default_headers({{"Cache-Control", "no-store"}});
        tls_ = tls;
        const std::lock_guard lock(mutex_);
        AddThread();
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_.exchange(true)) return;
            shutdown(svr_sock_, SHUT_RDWR);
            for (const int socket : open_) shutdown(socket, SHUT_RDWR);
        }
        for (std::thread& thread : threads_) thread.join();
        close(svr_sock_.exchange(INVALID_SOCKET));
    }

private:
    void AddThread() {
        threads_.emplace_back([this] {
            while (!stopping_) AcceptOne();
        });
    }

    void AcceptOne() {
        const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (!stopping_) std::this_thread::sleep_for(kAcceptRetryDelay);
            return;
        }
        if (Admit(socket)) Converse(socket);
        const std::lock_guard lock(mutex_);
        open_.erase(socket);
        close(socket);
    }

    bool Admit(int socket) {
        const std::lock_guard lock(mutex_);
        if (stopping_) return false;
        open_.insert(socket);
        if (open_.size() == threads_.size() && threads_.size() < kMostThreads) AddThread();
        return true;
    }

    void Converse(int socket) {
        Connection connection(socket, tls_);
        ConnectionStream stream(connection);
        for (bool closed = false; !closed;) {
            connection.BeginRequest();
            const bool served = process_request(stream, false, closed, Simplify);
            if (!connection.Flush() || !served) return;
        }
    }

    ssl_ctx_st* tls_ = nullptr;
    std::mutex mutex_;
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;
    std::set<int> open_;
};

Listener::Listener(const std::string& address) : workers_(std::make_unique<Workers>()) {
    const size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    uint16_t port = 0;
    const auto parsed = std::from_chars(address.data() + (colon + 1), end, port);
    if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::runtime_error("\"" + address + "\" is not of the form HOST:PORT");
    }
    host_ = address.substr(0, colon);
    if (host_.starts_with('[') && host_.ends_with(']')) host_ = host_.substr(1, host_.size() - 2);
    port_ = workers_->Bind(host_, port);
    if (port_ < 0) throw std::runtime_error("cannot listen on " + address);
}

Listener::~Listener() {
    Stop();
}

void Listener::Start(ssl_ctx_st* tls, Handler handler) {
    workers_->Start(tls, handler);
}

void Listener::Stop() {
    workers_->Stop();
}

}  // namespace lumaloo::server
