// The input is the bytes of a connection, which arrive in pieces. Its first byte sets the size of the
// pieces, and the rest is what the client sends: a request, and perhaps more after it.

#include "server/http/framing.hpp"

#include "fuzz_target.hpp"

namespace lumaloo {
namespace {

/// Small, so that inputs reach it and are refused for it.
constexpr size_t kMostBytes = 512;

}  // namespace

void TryInput(std::string_view input) {
    if (input.empty()) return;
    const size_t piece = 1 + static_cast<unsigned char>(input.front()) % 32;
    const std::string_view bytes = input.substr(1);
    server::RequestFramer framer;
    server::Framing framing;
    for (size_t end = std::min(piece, bytes.size());; end = std::min(end + piece, bytes.size())) {
        const std::string_view arrived = bytes.substr(0, end);
        framing = framer.Advance(arrived, kMostBytes);
        Insist(framing == server::FrameRequest(arrived, kMostBytes),
               "the bytes in pieces have the verdict that they have at once");
        Insist(framing.length <= arrived.size(), "a request is no longer than what has come");
        if (framing.length > 0 || framing.refusal || end == bytes.size()) break;
    }
    // What comes after a request, the next one's bytes, changes nothing of its verdict.
    Insist(framing == server::FrameRequest(bytes, kMostBytes),
           "the pieces have the verdict of the whole connection's bytes");
}

}  // namespace lumaloo
