#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "api_support/fixed_device.hpp"
#include "engine/http/http_client.hpp"

namespace lumaloo {

struct SentRequest {
    std::optional<std::string> Header(std::string_view name) const;

    HttpRequest http;
    /// What follows the base address.
    std::string path;
    /// Of an envelope, deciphered: "controller/action" and the request's JSON.
    std::string route;
    std::string json;
    double atSeconds = 0;
};

/// Takes the place of the network in the current world, for answers that the real server never gives.
/// It issues signature keys by itself and answers everything else from a script.
class ScriptedApi {
public:
    static constexpr char kAddress[] = "https://api.test/api/";
    /// A status that stands for a failed connection.
    static constexpr int kNoConnection = 0;

    ScriptedApi();
    ScriptedApi(const ScriptedApi&) = delete;
    ScriptedApi& operator=(const ScriptedApi&) = delete;
    ~ScriptedApi();

    /// Adds a successful reply to the script.
    void Reply(std::string body) { replies.push_back({200, std::move(body)}); }

    FixedDevice device{kAddress};
    /// Used up in order. When none is left, the status is 500.
    std::deque<HttpResponse> replies;
    std::vector<SentRequest> sent;

    /// Used up before any key is issued.
    std::deque<HttpResponse> keyReplies;
    std::vector<SentRequest> keyFetches;
    /// How old a key is by the device's clock when it is issued.
    int keyAgeSeconds = 0;

private:
    HttpResponse Answer(HttpRequest request);
    HttpResponse IssueKey() const;
};

}  // namespace lumaloo
