#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "net/game_server/packet.hpp"

namespace lumaloo {

/// Bytes that are not what the protocol says they must be, or a message that cannot be written.
class MessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Between messages and bytes. It has no state, and may be used from any thread.
class PBConvert {
public:
    /// The message that the opcode names; null for an unknown opcode. Throws a MessageError for bytes
    /// that are no such message.
    static GameMessagePtr toObject(int opCode, std::string_view bytes);
    /// The same for a slice, which has to lie within the bytes.
    static GameMessagePtr toObject(int opCode, std::string_view bytes, size_t start, size_t count);

    static std::string toBytes(int opCode, const GameMessage& obj);
};

}  // namespace lumaloo
