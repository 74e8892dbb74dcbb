#include "net/game_server/http/packet_bundle.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "net/game_server/frame.hpp"
#include "net/game_server/message_codec.hpp"

namespace lumaloo {
namespace {

constexpr size_t kKeyFieldBytes = 16;
constexpr size_t kFreshKeyBytes = 6;
constexpr char32_t kLastAscii = 0x7F;

/// A character is drawn in two steps: one of these runs, then a place in it. The digit 9 never occurs.
struct CharacterRun {
    char first;
    int count;
};
constexpr std::array<CharacterRun, 3> kKeyCharacters = {{{'0', 9}, {'A', 26}, {'a', 26}}};

/// Cut to the field, or padded with zeros.
std::string KeyField(std::string_view key) {
    std::string field = PacketBundle::ByteWriteString(key);
    field.resize(kKeyFieldBytes, '\0');
    return field;
}

}  // namespace

PacketBundle::PacketBundle()
    : random_(Clock::Instance().UnixMilliseconds() % 1000), m_s6LastRandomKey(GetKeyRandom()) {}

bool PacketBundle::IsSim(int opcode) {
    return std::ranges::count(sim, opcode) > 0;
}

bool PacketBundle::IsSpe(int opcode) {
    return std::ranges::count(spe, opcode) > 0;
}

std::optional<std::string> PacketBundle::ToMsg(int opcode, const GameMessagePtr& message) {
    if (!message) return {};
    return WriteFrame(opcode, *message, Instance().LoginFields(opcode));
}

std::string PacketBundle::LoginFields(int opcode) {
    if (IsSim(opcode)) return "";
    if (IsSpe(opcode)) return ByteWriteInt(m_nServerID);
    return ByteWriteInt(m_nServerID) + ByteWriteLong(m_lPlayerID) + KeyField(m_sPlayerKey) + m_s6RandomKey() +
           KeyField(m_sAccountLoginKey);
}

std::optional<Packet> PacketBundle::ToObject(std::string_view bytes) {
    if (bytes.size() < kFrameHeaderBytes) return {};
    const int32_t length = GetMsgLength(bytes);
    if (length < 0 || std::cmp_greater(length, bytes.size() - kFrameHeaderBytes)) return {};
    const int opcode = ByteGetInt(bytes, kFrameLengthBytes);
    return Packet(opcode, PBConvert::toObject(opcode, bytes, kFrameHeaderBytes, length));
}

int32_t PacketBundle::GetMsgLength(std::string_view bytes) {
    return ByteGetInt(bytes, 0);
}

std::string PacketBundle::ByteWriteString(std::string_view text) {
    std::string ascii;
    for (const char32_t character : ToCodePoints(text)) {
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    }
    return ascii;
}

std::string PacketBundle::GetKeyRandom() {
    std::string key;
    while (key.size() < kFreshKeyBytes) {
        const CharacterRun& run = kKeyCharacters.at(random_.Range(0, int{kKeyCharacters.size()}));
        key += static_cast<char>(run.first + random_.Range(0, run.count));
    }
    return key;
}

std::string PacketBundle::m_s6RandomKey() {
    std::string key = GetKeyRandom();
    while (key == m_s6LastRandomKey) key = GetKeyRandom();
    return m_s6LastRandomKey = key;
}

}  // namespace lumaloo
