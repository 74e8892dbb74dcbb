#pragma once

#include <memory>
#include <string>

#include "server/http/exchange.hpp"
#include "server/http/limits.hpp"

struct ssl_ctx_st;

namespace lumaloo::server {

class ConnectionRoster;

/// One port that speaks HTTP. A few threads wait on every connection at once; the answers are worked
/// out on a pool of its own, which starts threads only as requests overlap.
class Listener {
public:
    using Handler = HttpHandler;

    /// Takes the port of "HOST:PORT", or throws a std::runtime_error. Its connections count on the
    /// roster, which must outlive it.
    Listener(const std::string& address, ConnectionRoster& roster, ConnectionLimits limits = {});
    ~Listener();

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

    /// Without a TLS context the port speaks plain HTTP.
    void Start(ssl_ctx_st* tls, Handler handler);
    /// Cuts every connection at once, and returns when no handler runs any more.
    void Stop();

private:
    struct Loops;

    std::string host_;
    int port_ = 0;
    std::unique_ptr<Loops> loops_;
};

}  // namespace lumaloo::server
