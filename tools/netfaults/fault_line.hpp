#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/crypto/rsa.hpp"
#include "engine/http/http_client.hpp"

namespace lumaloo {

/// What becomes of one request on its way to the server and back.
enum class Fault { Passed, AnswerLost, RequestLost, Delayed, CutShort, Garbage, NotJson, WrongTypes };

constexpr std::array<std::string_view, 8> kFaultNames = {"passed",   "answer lost", "request lost",
                                                         "delayed",  "cut short",   "garbage bytes",
                                                         "not JSON", "wrong types"};

/// One request as the line saw it.
struct Exchange {
    /// "controller/api_name" of an envelope, else the last part of the address.
    std::string route;
    /// The JSON that an envelope carried, deciphered.
    std::string request;
    Fault fault = Fault::Passed;
    /// The server handled it, whatever then became of its answer.
    bool reachedServer = false;
};

/// Stands between the game and its server, and spoils requests by seeded chance: each meets one of the
/// faults, all equally likely, or passes. A delay never passes the request's time limit: at that limit
/// the request fails, as the transport would make it.
class FaultLine {
public:
    /// `serverFolder` holds the key that opens the envelopes, so that each request can be named.
    FaultLine(uint64_t seed, std::string serverFolder);

    /// On the current world's client.
    void Install();
    /// The share of requests that meet a fault. Every request is noted, spoiled or not.
    float spoiledShare = 0;

    std::array<int, kFaultNames.size()> counts{};
    std::vector<Exchange> exchanges;

private:
    Task<HttpResponse> Carry(HttpRequest request, Task<HttpResponse> send);
    Exchange Open(const HttpRequest& request);
    Fault Draw();
    std::string Spoil(Fault fault, std::string body);

    RandomSequence random_;
    std::string serverFolder_;
    std::optional<RsaKey> key_;
};

}  // namespace lumaloo
