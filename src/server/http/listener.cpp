#include "server/http/listener.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <thread>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <sched.h>

#include "server/http/connection.hpp"
#include "server/http/worker_pool.hpp"

namespace lumaloo::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// After a failed accept, such as one with no file left to open.
constexpr auto kAcceptRetryDelay = 10ms;
constexpr size_t kMostLoops = 4;
constexpr size_t kLeastWorkers = 4, kMostWorkers = 64;

/// The cores that this process may run on.
size_t Cores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return std::max(1U, std::thread::hardware_concurrency());
    return static_cast<size_t>(std::max(1, CPU_COUNT(&cores)));
}

}  // namespace

/// A loop of events for each thread, so that each connection is served on one thread only and needs no
/// lock of its own. The first loop also accepts, and deals the connections out in turn.
struct Listener::Loops {
    Loops(ConnectionRoster& roster, ConnectionLimits limits, size_t loops, size_t mostWorkers)
        : roster(roster), limits(limits), workers(mostWorkers) {
        for (size_t i = 0; i < loops; ++i) {
            asio::io_context& context = *contexts.emplace_back(std::make_unique<asio::io_context>(1));
            // A loop with no connection yet must wait for one, not end.
            keepRunning.push_back(asio::make_work_guard(context));
        }
    }

    ~Loops() { Stop(); }

    /// Returns the port that was taken.
    int Bind(const std::string& host, uint16_t port) {
        asio::io_context& context = *contexts.front();
        asio::error_code error;
        const auto found =
            tcp::resolver(context).resolve(host, std::to_string(port), tcp::resolver::passive, error);
        if (error || found.empty()) return -1;
        const tcp::endpoint endpoint = found.begin()->endpoint();
        acceptor.emplace(context);
        // Alone, SO_REUSEADDR lets a stopped server's port be taken again at once, but never shared.
        acceptor->open(endpoint.protocol(), error);
        if (!error) acceptor->set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor->bind(endpoint, error);
        if (!error) acceptor->listen(asio::socket_base::max_listen_connections, error);
        const tcp::endpoint bound = error ? tcp::endpoint() : acceptor->local_endpoint(error);
        return error ? -1 : bound.port();
    }

    void Start(ssl_ctx_st* tls, HttpHandler handler) {
        exchange.emplace(std::move(handler));
        services.emplace(ConnectionServices{roster, workers, *exchange, tls, limits});
        retry.emplace(*contexts.front());
        Accept();
        for (const auto& context : contexts) threads.emplace_back([&context = *context] { context.run(); });
    }

    void Accept() {
        asio::io_context& next = *contexts[dealt++ % contexts.size()];
        acceptor->async_accept(next, [this](const asio::error_code& error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                retry->expires_after(kAcceptRetryDelay);
                retry->async_wait([this](const asio::error_code& waited) {
                    if (!waited) Accept();
                });
                return;
            }
            auto connection = std::make_shared<Connection>(std::move(socket), *services);
            asio::post(connection->Executor(), [connection] { connection->Start(); });
            Accept();
        });
    }

    /// The loops end first, so that nothing runs on them; then the answers in progress are finished;
    /// then the loops are dropped with every connection that they hold.
    void Stop() {
        if (stopped) return;
        stopped = true;
        keepRunning.clear();
        for (const auto& context : contexts) context->stop();
        for (std::thread& thread : threads) thread.join();
        workers.Stop();
        retry.reset();
        acceptor.reset();
        contexts.clear();
    }

    ConnectionRoster& roster;
    const ConnectionLimits limits;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> retry;
    WorkerPool workers;
    std::optional<Exchange> exchange;
    std::optional<ConnectionServices> services;
    std::vector<std::thread> threads;
    size_t dealt = 0;
    bool stopped = false;
};

Listener::Listener(const std::string& address, ConnectionRoster& roster, ConnectionLimits limits) {
    const size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    uint16_t port = 0;
    const auto parsed = std::from_chars(address.data() + (colon + 1), end, port);
    if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::runtime_error("\"" + address + "\" is not of the form HOST:PORT");
    }
    host_ = address.substr(0, colon);
    if (host_.starts_with('[') && host_.ends_with(']')) host_ = host_.substr(1, host_.size() - 2);
    const size_t cores = Cores();
    loops_ = std::make_unique<Loops>(roster, limits, std::clamp<size_t>(cores / 2, 1, kMostLoops),
                                     std::clamp(2 * cores, kLeastWorkers, kMostWorkers));
    port_ = loops_->Bind(host_, port);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + address);
}

Listener::~Listener() {
    Stop();
}

void Listener::Start(ssl_ctx_st* tls, Handler handler) {
    loops_->Start(tls, std::move(handler));
}

void Listener::Stop() {
    loops_->Stop();
}

}  // namespace lumaloo::server
