#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumaloo::server {

struct ServerOptions {
    /// Holds the database, the keys and certificate.pem. It is made when it is missing.
    std::string dataDir;
    /// HOST:PORT of the API (https) and of the pages for browsers (http). Port 0 picks a free one.
    std::string listen = "127.0.0.1:0";
    std::string siteListen = "127.0.0.1:0";
    /// TOML files whose [server] tables are laid over each other. The first holds every setting.
    std::vector<std::string> settingsFiles;
    /// Unix milliseconds, asked from any thread. Empty: the system's clock.
    std::function<int64_t()> wallClock;
    /// Hears, on any thread, of what goes wrong through a fault of the server's own: each request that
    /// failed, and a limit of the system that leaves room for fewer connections than the settings ask.
    std::function<void(const std::string& problem)> reportProblem;
};

/// The game's back end. It serves on threads of its own from its construction until it is stopped.
class Server {
public:
    /// Throws a std::runtime_error of one clear line for a bad setting, folder or address.
    explicit Server(ServerOptions options);
    ~Server();

    /// Drops every connection and frees the ports. A request is carried out whole or not at all.
    void Stop();

    /// Such as "https://127.0.0.1:40123/api/".
    const std::string& BaseAddress() const;
    /// Such as "http://127.0.0.1:40124": the agreement pages and the network time are below it.
    const std::string& SiteAddress() const;
    /// What a client must trust to reach the base address.
    const std::string& CertificatePem() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace lumaloo::server
