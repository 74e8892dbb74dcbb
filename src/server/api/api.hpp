#pragma once

#include <map>
#include <string_view>

#include "server/api/call.hpp"
#include "server/http/message.hpp"

namespace lumaloo::server {

/// The front door of the API: it opens envelopes, checks who is calling, and runs each request's route in
/// one transaction. Any number of threads may call it; only the transactions take turns.
class Api {
public:
    static constexpr std::string_view kRoot = "/api/";

    explicit Api(const Services& services);

    HttpReply Serve(const HttpCall& http, int64_t nowSeconds) const;

private:
    struct Request;

    Request OpenEnvelope(const std::string& body) const;
    static Request ReadQuery(const Route& route, const HttpCall& http);
    HttpReply Run(const Request& request, const std::string& token, int64_t nowSeconds) const;

    Services services_;
    std::map<std::string_view, Route> routes_;
};

}  // namespace lumaloo::server
