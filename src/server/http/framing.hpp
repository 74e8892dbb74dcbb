#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "server/http/message.hpp"

namespace lumaloo::server {

/// How far the first request of a connection's bytes has come. It is found before anything is parsed,
/// so that waiting for a request costs no thread, and it reads the head one way only: the HTTP library
/// that parses the request after is given these bytes and no others, so a head that two readers could
/// split in two ways never reaches it.
struct Framing {
    /// 0 until the request is whole; then the bytes that belong to it. The rest belong to the next.
    size_t length = 0;
    /// The head has come, and asks to be told to go on before it sends its body.
    bool expectsContinue = false;
    /// The request cannot be read one way only, or not within the allowance. It is answered with this
    /// status, and the connection closed: 400 for a head or a chunk that breaks the rules, 431 for a
    /// head longer than the allowance, 413 for a body beyond it.
    std::optional<HttpStatus> refusal;
};

/// A body is framed by Content-Length or by chunks; a request with neither has none. Lines end in CRLF
/// alone. `mostBytes` is the allowance for the head and the body together.
Framing FrameRequest(std::string_view bytes, size_t mostBytes);

}  // namespace lumaloo::server
