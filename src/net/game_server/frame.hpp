#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/game_server/packet.hpp"

// What both channels put around a message: its length, its opcode, and in a request over HTTP a few
// fields more. Integers are big-endian.
namespace lumaloo {

inline constexpr size_t kFrameLengthBytes = 4;
inline constexpr size_t kFrameOpcodeBytes = 4;
inline constexpr size_t kFrameHeaderBytes = kFrameLengthBytes + kFrameOpcodeBytes;

std::string ByteWriteInt(int32_t value);
std::string ByteWriteLong(int64_t value);
/// Throws a MessageError unless four bytes stand at `start`.
int32_t ByteGetInt(std::string_view bytes, size_t start);

/// The stated length counts the message only.
std::string WriteFrame(int opcode, const GameMessage& message, std::string_view extraHeader = {});

}  // namespace lumaloo
