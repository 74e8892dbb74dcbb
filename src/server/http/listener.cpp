#include "server/http/listener.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>

#include "server/http/connection.hpp"
#include "server/http/loop_threads.hpp"

namespace lumaloo::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// After a failed accept, such as one with no file left to open.
constexpr auto kAcceptRetryDelay = 10ms;
/// Threads beyond the cores wait on the database, or let a request in while others are answered.
constexpr size_t kMostThreads = 64;

/// Often enough that a connection overstays its shortest allowance by a tenth of it at most, and
/// no oftener than a few times a second.
std::chrono::milliseconds SweepInterval(const ConnectionLimits& limits) {
    constexpr auto kShortest = 10ms, kLongest = 250ms;
    return std::clamp(std::min({limits.request, limits.write, limits.idle}) / 10, std::chrono::milliseconds(kShortest),
                      std::chrono::milliseconds(kLongest));
}

}  // namespace

/// One loop of events, run by a few threads: each connection's work goes through a strand of its own,
/// so any thread may take it, one at a time.
struct Listener::Loop {
    Loop(ConnectionRoster& roster, ConnectionLimits limits, size_t mostThreads)
        : roster(roster),
          limits(limits),
          context(std::make_unique<asio::io_context>()),
          keepRunning(asio::make_work_guard(*context)),
          acceptor(std::in_place, *context),
          retry(std::in_place, *context),
          sweep(std::in_place, *context),
          sweepInterval(SweepInterval(limits)),
          threads(*context, mostThreads) {}

    ~Loop() { Stop(); }

    /// Returns the port that was taken, or -1.
    int Bind(const std::string& host, uint16_t port) {
        asio::error_code error;
        const auto found =
            tcp::resolver(*context).resolve(host, std::to_string(port), tcp::resolver::passive, error);
        if (error || found.empty()) return -1;
        const tcp::endpoint endpoint = found.begin()->endpoint();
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
        services.emplace(ConnectionServices{roster, threads, *exchange, tls, limits});
        Accept();
        Sweep();
        threads.Start();
    }

    void Sweep() {
        roster.Sweep(sweepInterval);
        sweep->expires_after(sweepInterval);
        sweep->async_wait([this](const asio::error_code& error) {
            if (!error) Sweep();
        });
    }

    void Accept() {
        acceptor->async_accept(
            asio::make_strand(*context), [this](const asio::error_code& error, tcp::socket socket) {
                if (error == asio::error::operation_aborted) return;
                if (error) {
                    retry->expires_after(kAcceptRetryDelay);
                    retry->async_wait([this](const asio::error_code& waited) {
                        if (!waited) Accept();
                    });
                    return;
                }
                // The next one may come while this one is being answered.
                Accept();
                auto connection = std::make_shared<Connection>(std::move(socket), *services);
                // The connection's strand is new, so it starts here and now.
                asio::dispatch(connection->Executor(), [connection] { connection->Start(); });
            });
    }

    /// The threads end first, each once it has done what it was doing, an answer included. Then the
    /// loop is dropped with every connection that it holds, and each closes its socket.
    void Stop() {
        if (!context) return;
        threads.Stop();
        keepRunning.reset();
        retry.reset();
        sweep.reset();
        acceptor.reset();
        context.reset();
    }

    ConnectionRoster& roster;
    const ConnectionLimits limits;
    std::unique_ptr<asio::io_context> context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> retry;
    std::optional<asio::steady_timer> sweep;
    const std::chrono::milliseconds sweepInterval;
    LoopThreads threads;
    std::optional<Exchange> exchange;
    std::optional<ConnectionServices> services;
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
    loop_ = std::make_unique<Loop>(roster, limits, kMostThreads);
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
