#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace lumaloo::server {

/// Where the first request of a connection's bytes ends, found before anything is parsed, so that the
/// waiting for a request costs no thread.
struct Framing {
    /// The bytes that belong to the request; the rest belong to the next one.
    size_t length = 0;
    /// The head names no length that can be trusted. Its bytes are answered as they are, and the
    /// connection closes after the answer.
    bool malformed = false;
};

/// Nothing until the head and the whole body have come. A body is framed by Content-Length or by
/// chunks; a request with neither has none.
std::optional<Framing> FrameRequest(std::string_view bytes);

}  // namespace lumaloo::server
