#pragma once

#include <memory>
#include <utility>

namespace google::protobuf {
class MessageLite;
}

namespace lumaloo {

/// Any message of the catalogue. Only the files that build or read one include its generated header.
using GameMessage = google::protobuf::MessageLite;
using GameMessagePtr = std::shared_ptr<const GameMessage>;

/// One message to or from the game server, on either channel.
struct Packet {
    Packet() = default;
    Packet(int opcode, GameMessagePtr body) : nOpCode(opcode), kBody(std::move(body)) {}

    /// Null when there is no message, or one of another kind.
    template <class T>
    std::shared_ptr<const T> BodyAs() const {
        return std::dynamic_pointer_cast<const T>(kBody);
    }

    int nOpCode = 0;
    /// Null for an opcode that this build does not know.
    GameMessagePtr kBody;
    /// The request does not lock the screen.
    bool background = false;
};

}  // namespace lumaloo
