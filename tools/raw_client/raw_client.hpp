#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/crypto/rsa.hpp"

namespace httplib {
class Client;
}

namespace lumaloo {

/// A blocking client of the API that shares no code with the game's, for the server's tests and its
/// benchmark. Every step is open, so that a caller can get any of them wrong. One thread at a time.
class RawClient {
public:
    using Json = nlohmann::json;

    /// The address is any on the server. Without `keepAlive`, each request connects anew, as the game's do.
    RawClient(const std::string& address, const std::string& certificateFile, bool keepAlive = true);
    RawClient(RawClient&&) noexcept;
    ~RawClient();

    /// The longest that connecting, or a wait to read or to write, may take before the request fails.
    /// Unless it is set, a read may wait a minute.
    void SetPatience(std::chrono::milliseconds patience);

    /// The body, or nothing unless the status is 200. Of a full address only the path counts.
    std::optional<std::string> Download(const std::string& address);
    /// The status of a HEAD request, or 0 when no answer came.
    int Head(const std::string& address);

    // These return the answer, or null when none came or its status was not 200.
    Json Get(const std::string& pathBelowApi);
    Json Post(const std::string& body);
    /// The route is "controller/action".
    Json Call(const std::string& route, const Json& record = Json::object());

    void FetchKey();
    /// Keeps the token, and returns the user record.
    Json Register(const std::string& deviceId, const std::string& invitation = "");
    Json Encipher(const std::string& text) const;
    Json Envelope(const std::string& route, const Json& record = Json::object()) const;

    std::string token;
    std::string signature;
    int64_t timestamp = 0;

private:
    std::unique_ptr<httplib::Client> http_;
    std::optional<RsaKey> publicKey_;
};

}  // namespace lumaloo
