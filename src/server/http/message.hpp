#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/http/file_body.hpp"

namespace lumaloo::server {

enum class HttpStatus {
    Continue = 100,
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    ContentTooLarge = 413,
    HeadTooLarge = 431,
    InternalError = 500,
    ServiceUnavailable = 503,
};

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
    /// In place of the body, when it is a file.
    std::optional<FileBody> file;
};

}  // namespace lumaloo::server
