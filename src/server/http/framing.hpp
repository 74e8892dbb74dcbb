#pragma once

#include <cstddef>
#include <cstdint>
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

    bool operator==(const Framing&) const = default;
};

/// Frames one request as its bytes arrive, and keeps how far it has read them: each byte is looked at a
/// bounded number of times, however many pieces the request comes in and however long it is. A body is
/// framed by Content-Length or by chunks; a request with neither has none. Lines end in CRLF alone.
/// Whatever the pieces, the verdict is the one that the bytes would have had all at once, and whatever
/// follows the request, the same: the allowance counts the request's own bytes, its trailers included.
class RequestFramer {
public:
    /// `bytes` are the request's from its first, as many as have come: those of the call before and more.
    /// `mostBytes` is the allowance for the head and the body together. Once a request is whole or
    /// refused, the verdict stays until the framer is reset.
    Framing Advance(std::string_view bytes, size_t mostBytes);
    /// For the next request, whose first byte is the first that Advance is given after.
    void Reset() { *this = {}; }

private:
    enum class Phase : uint8_t { Head, Body, ChunkLine, ChunkData, Trailers, Done };
    /// What the fields of a head, or of a body's trailers, have said so far.
    struct Fields {
        /// Given when `lengthSeen`.
        uint64_t contentLength = 0;
        bool lengthSeen = false;
        bool chunked = false;
        bool expectsContinue = false;
    };

    /// Looks at the bytes from `at_` to the end of the line in hand, which it gives without its CRLF.
    /// While the line has not ended, the verdict: waiting, refused for a stray control, or refused with
    /// `tooLarge` once the line, its CRLF included, reaches beyond the allowance.
    std::optional<Framing> NextLine(std::string_view bytes, size_t mostBytes, HttpStatus tooLarge,
                                    std::string_view& line);
    static bool ReadField(std::string_view line, Fields& fields);
    /// Once the head has come, with `at_` where its body begins: how the body is framed, or a refusal.
    std::optional<Framing> EndHead(size_t mostBytes);
    Framing Refuse(HttpStatus status);
    /// Until the request is whole; once its head has come, it tells whether the head asked to go on.
    Framing Waiting() const;
    Framing Verdict() const;

    /// The first byte not yet looked at, and where the line that it belongs to begins.
    size_t at_ = 0;
    size_t lineStart_ = 0;
    /// The end of the body, or of the chunk whose data is being waited for.
    uint64_t end_ = 0;
    Fields head_;
    std::optional<HttpStatus> refusal_;
    Phase phase_ = Phase::Head;
    bool requestLineRead_ = false;
    /// A field broke the rules. The head is still read to its end, since one longer than the allowance
    /// is refused as that, whatever its fields.
    bool malformed_ = false;
};

/// The verdict on bytes that are all at hand.
Framing FrameRequest(std::string_view bytes, size_t mostBytes);

}  // namespace lumaloo::server
