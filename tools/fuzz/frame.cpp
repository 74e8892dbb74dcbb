// The input is read as a reply over HTTP, and as the stream of a socket.

#include "net/game_server/frame.hpp"

#include <google/protobuf/stubs/logging.h>

#include "fuzz_target.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "net/game_server/message_codec.hpp"
#include "net/game_server/socket/socket_tool.hpp"

namespace lumaloo {
namespace {

// Empty when the reader refuses the bytes with a MessageError; any other error escapes.
std::optional<Packet> ReadReply(std::string_view bytes) {
    std::optional<Packet> packet;
    Allowing<MessageError>([&] { packet = PacketBundle::ToObject(bytes); });
    return packet;
}

/// Takes the pieces that a connection would wait for.
void ReadStream(std::string_view bytes) {
    while (bytes.size() >= kFrameLengthBytes) {
        const size_t rest = SocketTool::BytesAfterLength(bytes.substr(0, kFrameLengthBytes));
        // Checked before the body is awaited, so that a length too great for the buffer is found
        // even when the input ends early.
        Insist(rest <= kFrameOpcodeBytes + SocketTool::kMaxBodyBytes, "a frame fits the buffer");
        bytes.remove_prefix(kFrameLengthBytes);
        // A frame cut short is no error, since a connection would wait for more.
        if (bytes.size() < rest) return;
        SocketTool::PacketOf(bytes.substr(0, rest));
        bytes.remove_prefix(rest);
    }
}

}  // namespace

void TryInput(std::string_view input) {
    const google::protobuf::LogSilencer quiet;
    // A refusal ends the whole stream, but the same input is still read as a reply below.
    Allowing<MessageError>([&] { ReadStream(input); });

    const std::optional<Packet> packet = ReadReply(input);
    if (!packet || !packet->kBody) return;
    const std::string written = WriteFrame(packet->nOpCode, *packet->kBody);
    const std::optional<Packet> again = ReadReply(written);
    // The input may encode the same message in another way, so the two written forms are compared,
    // not the input with the first.
    Insist(again && WriteFrame(again->nOpCode, *again->kBody) == written,
           "what is written reads back the same");
}

}  // namespace lumaloo
