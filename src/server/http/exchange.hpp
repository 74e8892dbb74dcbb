#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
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
    /// `mostBytes` is the most that a request may hold; `idle` is how long a connection is kept
    /// between requests, which each answer tells.
    Exchange(HttpHandler handler, size_t mostBytes, std::chrono::seconds idle);
    ~Exchange();

    struct Answer {
        /// The whole answer, or only its head when the body is a file.
        std::string bytes;
        std::optional<FileBody> file;
        /// The client or the request asked to close, or the request could not be read.
        bool closeAfter = false;
    };

    /// Any number of threads may call it at once.
    Answer Respond(std::string_view request) const;

    /// An answer with no body, for a request that is refused before it is read: the connection closes after.
    static std::string Refusal(HttpStatus status);
    /// The word to go on that a request which expects it gets once its head has come.
    static std::string_view GoOn();

private:
    class Library;
    std::unique_ptr<Library> library_;
};

}  // namespace lumaloo::server
