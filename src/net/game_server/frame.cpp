#include "net/game_server/frame.hpp"

#include "net/game_server/message_codec.hpp"

namespace lumaloo {
namespace {

constexpr int kBitsPerByte = 8;

std::string ToBigEndian(uint64_t value, size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = size; i-- > 0; value >>= kBitsPerByte) bytes[i] = static_cast<char>(value);
    return bytes;
}

}  // namespace

std::string ByteWriteInt(int32_t value) {
    return ToBigEndian(value, sizeof value);
}

std::string ByteWriteLong(int64_t value) {
    return ToBigEndian(value, sizeof value);
}

int32_t ByteGetInt(std::string_view bytes, size_t start) {
    uint32_t value = 0;
    if (start > bytes.size() || bytes.size() - start < sizeof value) {
        throw MessageError("the bytes end before a number does");
    }
    for (const unsigned char byte : bytes.substr(start, sizeof value)) value = value << kBitsPerByte | byte;
    return static_cast<int32_t>(value);
}

std::string WriteFrame(int opcode, const GameMessage& message, std::string_view extraHeader) {
    const std::string body = PBConvert::toBytes(opcode, message);
    std::string frame = ByteWriteInt(static_cast<int32_t>(body.size())) + ByteWriteInt(opcode);
    frame.append(extraHeader).append(body);
    return frame;
}

}  // namespace lumaloo
