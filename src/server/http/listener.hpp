#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/http/message.hpp"

struct ssl_ctx_st;

namespace lumaloo::server {

/// One port that speaks HTTP. It rests on a single thread and starts more as connections overlap.
class Listener {
public:
    /// Runs on several threads at once.
    using Handler = std::function<HttpReply(const HttpCall&)>;

    /// Takes the port of "HOST:PORT", or throws a std::runtime_error.
    explicit Listener(const std::string& address);
    ~Listener();

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

    /// Without a TLS context the port speaks plain HTTP.
    void Start(ssl_ctx_st* tls, Handler handler);
    /// Cuts every connection, and returns when no handler runs any more.
    void Stop();

private:
    class Workers;

    std::string host_;
    int port_ = 0;
    std::unique_ptr<Workers> workers_;
};

}  // namespace lumaloo::server
