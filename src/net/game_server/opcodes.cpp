#include "net/game_server/opcodes.hpp"

namespace lumaloo {

std::string OpcodeName(int opcode) {
    switch (static_cast<OpDefineEnum>(opcode)) {
#define OPCODE_NAME(Name, number) \
    case OpDefineEnum::Name: return #Name;
        ALL_OPCODES(OPCODE_NAME)
#undef OPCODE_NAME
        case OpDefineEnum::END: return "END";
    }
    return std::to_string(opcode);
}

}  // namespace lumaloo
