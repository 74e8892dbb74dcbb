#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "net/game_server/opcodes.hpp"
#include "net/game_server/packet.hpp"

namespace lumaloo {

/// The envelopes of the channel over HTTP, and the facts of the login that a request's header carries:
///
///     length 4, opcode 4                                              before the login
///     ... server id 4                                                 to begin the game
///     ... player id 8, player key 16, fresh key 6, account key 16     from then on
class PacketBundle : public Service<PacketBundle> {
public:
    /// The requests with the 8-byte header, and those with the 12-byte one.
    static constexpr std::array sim = {OpDefine::CSLogin, OpDefine::CSCheckVersion};
    static constexpr std::array spe = {OpDefine::CSBeginGame};

    PacketBundle();

    static bool IsSim(int opcode);
    static bool IsSpe(int opcode);

    /// The request envelope; nothing without a message.
    static std::optional<std::string> ToMsg(int opcode, const GameMessagePtr& message);
    /// What a reply envelope holds; nothing when it is too short or its stated length cannot be true.
    /// Throws a MessageError for a body that is not the opcode's message.
    static std::optional<Packet> ToObject(std::string_view bytes);

    static int32_t GetMsgLength(std::string_view bytes);
    /// A character outside ASCII becomes a question mark.
    static std::string ByteWriteString(std::string_view text);

    /// Six letters and digits. They tell one request from the next, and are no secret.
    std::string GetKeyRandom();
    /// Such a key that is not the one before it.
    std::string m_s6RandomKey();

    std::string m_sAccountLoginKey;
    int32_t m_nServerID = 0;
    int64_t m_lPlayerID = 0;
    std::string m_sPlayerKey;

private:
    std::string LoginFields(int opcode);

    /// Its own sequence, so that a request never changes a recorded play.
    RandomSequence random_;
    std::string m_s6LastRandomKey;
};

}  // namespace lumaloo
