#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/message.hpp"

namespace lumaloo::server {

/// Runs on several threads at once.
using HttpHandler = std::function<HttpReply(const HttpCall&)>;

/// One request in, one answer out, with no socket in between: the library parses the bytes of a whole
/// request, the handler answers it, and the library writes the answer's bytes.
class Exchange {
public:
    explicit Exchange(HttpHandler handler);
    ~Exchange();

    struct Answer {
        std::string bytes;
        /// The client or the request asked to close, or the request could not be read.
        bool closeAfter = false;
    };

    /// Any number of threads may call it at once.
    Answer Respond(std::string_view request) const;

private:
    class Library;
    std::unique_ptr<Library> library_;
};

}  // namespace lumaloo::server
