#include "net/game_server/message_codec.hpp"

#include "net/game_server/messages/battles.pb.h"
#include "net/game_server/messages/bosses.pb.h"
#include "net/game_server/messages/handshake.pb.h"
#include "net/game_server/messages/history.pb.h"
#include "net/game_server/messages/payments.pb.h"
#include "net/game_server/messages/player.pb.h"
#include "net/game_server/messages/social.pb.h"
#include "net/game_server/opcodes.hpp"

namespace lumaloo {
namespace {

const GameMessage* PrototypeOf(int opcode) {
    switch (opcode) {
#define OPCODE_PROTOTYPE(Name, number) \
    case OpDefine::Name: return &Com::Communication::Name::default_instance();
        ALL_OPCODES(OPCODE_PROTOTYPE)
#undef OPCODE_PROTOTYPE
        default: return nullptr;
    }
}

}  // namespace

GameMessagePtr PBConvert::toObject(int opCode, std::string_view bytes) {
    const GameMessage* prototype = PrototypeOf(opCode);
    if (!prototype) return nullptr;
    std::unique_ptr<GameMessage> message(prototype->New());
    if (!std::in_range<int>(bytes.size()) ||
        !message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw MessageError("the bytes are no " + OpcodeName(opCode));
    }
    return message;
}

GameMessagePtr PBConvert::toObject(int opCode, std::string_view bytes, size_t start, size_t count) {
    if (start > bytes.size() || count > bytes.size() - start) {
        throw MessageError("the message does not lie within the bytes");
    }
    return toObject(opCode, bytes.substr(start, count));
}

std::string PBConvert::toBytes(int /*opCode*/, const GameMessage& obj) {
    std::string bytes;
    if (!obj.SerializeToString(&bytes)) throw MessageError(obj.GetTypeName() + " cannot be written");
    return bytes;
}

}  // namespace lumaloo
