#pragma once

#include <memory>
#include <string>

#include "server/http/exchange.hpp"
#include "server/http/limits.hpp"

struct ssl_ctx_st;

namespace lumaloo::server {

class ConnectionRoster;
class FileReserve;

/// One port that speaks HTTP. It rests on a single thread, which waits on every connection at once, and
/// starts more only as the answers to requests overlap.
class Listener {
public:
    using Handler = HttpHandler;

    /// Threads beyond the cores wait on the database, or let a request in while others are answered.
    static constexpr size_t kMostThreads = 64;

    /// Takes the port of "HOST:PORT", or throws a std::runtime_error. Its connections count on the
    /// roster, and their sockets close through the reserve, which hold one descriptor for each port and
    /// must outlive it.
    Listener(const std::string& address, ConnectionRoster& roster, FileReserve& files,
             ConnectionLimits limits = {}, size_t mostThreads = kMostThreads);
    ~Listener();

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

    /// Without a TLS context the port speaks plain HTTP.
    void Start(ssl_ctx_st* tls, Handler handler);
    /// Cuts every connection at once, and returns when no handler runs any more.
    void Stop();

private:
    struct Loop;

    std::string host_;
    int port_ = 0;
    std::unique_ptr<Loop> loop_;
};

}  // namespace lumaloo::server
