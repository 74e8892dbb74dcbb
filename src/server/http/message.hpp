#pragma once

#include <map>
#include <string>

namespace lumaloo::server {

enum class HttpStatus { Ok = 200, NotFound = 404, InternalError = 500 };

struct HttpCall {
    bool isPost = false;
    /// Percent signs are decoded, in the query too.
    std::string path;
    std::multimap<std::string, std::string> query;
    /// The "token" header.
    std::string token;
    std::string body;
};

struct HttpReply {
    HttpStatus status = HttpStatus::Ok;
    std::string contentType = "text/plain";
    std::string body;
};

}  // namespace lumaloo::server
