#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <asio/ip/tcp.hpp>

#include "server/http/limits.hpp"
#include "server/http/roster.hpp"

struct ssl_ctx_st;
struct ssl_st;

namespace lumaloo::server {

class Exchange;
class LoopThreads;

/// What every connection of a port shares. It outlives them all.
struct ConnectionServices {
    ConnectionRoster& roster;
    LoopThreads& threads;
    const Exchange& exchange;
    /// Null for plain HTTP.
    ssl_ctx_st* tls = nullptr;
    ConnectionLimits limits;
};

/// One client's connection, driven by readiness, so that a client who is idle, slow or stuck holds no
/// thread. Each stage has its deadline (ConnectionLimits), which the roster keeps. Its socket's executor is a strand of the
/// loop: whichever thread runs it, it runs on one thread at a time.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, const ConnectionServices& services);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Everything of a connection runs through this.
    const asio::any_io_executor& Executor() const { return executor_; }
    /// Once.
    void Start();

private:
    using Clock = ConnectionRoster::Clock;
    enum class Stage { Greeting, Handshake, Idle, Reading, Serving, Writing, Closed };
    /// What a step on the socket needs before it can go on.
    enum class Need { Nothing, Readable, Writable, End };
    using Step = void (Connection::*)();

    void Greet();
    void Handshake();
    void Read();
    void Serve(size_t length);
    void Answer(std::string bytes, bool closeAfter);
    void Write();
    void AwaitRequest();
    void Close();

    /// Moves bytes through TLS or straight through the socket: how many, or what it needs first.
    Need Receive(char* bytes, size_t size, size_t& received);
    Need Send(const char* bytes, size_t size, size_t& sent);
    Need NeedAfterTls(int result);
    void WaitFor(Need need, Step then);
    void SetDeadline(std::chrono::milliseconds allowance);

    asio::ip::tcp::socket socket_;
    const asio::any_io_executor executor_;
    const ConnectionServices& services_;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls_;
    ConnectionRoster::Place place_;
    Stage stage_ = Stage::Greeting;
    /// Bytes received and not yet answered: part of a request, or the start of the next ones.
    std::string input_;
    std::string output_;
    size_t sent_ = 0;
    bool closeAfter_ = false;
};

}  // namespace lumaloo::server
