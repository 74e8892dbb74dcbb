/*
 * Gives each member of the save's enums the text that goes into its store key, with one overload
 * for each enum. The text must stay as it is even when a member is renamed, or counts already
 * stored are no longer found.
 */
#include "foundation/save/save_kinds.hpp"

namespace lumaloo {

std::string NameOf(DataType type) {
    switch (type) {
        case DataType::zhuanshi: return "zhuanshi";
        case DataType::jinbi: return "jinbi";
        case DataType::power: return "power";
    }
    // Placed after the switch instead of in a default case, so that a compiler can still warn
    // about a member without a name.
    return std::to_string(static_cast<int>(type));
}

// ClearTmpData casts ids from the booster table to this type, so a value may be no member. It
// still gets a key of its own: 2 gives "2".
std::string NameOf(EquipEnumID type) {
    switch (type) {
        case EquipEnumID::Invalid: return "Invalid";
        case EquipEnumID::Hammer: return "Hammer";
        case EquipEnumID::AddStep: return "AddStep";
        case EquipEnumID::AddTime: return "AddTime";
        case EquipEnumID::ResetItem: return "ResetItem";
        case EquipEnumID::Exchange: return "Exchange";
        case EquipEnumID::RowColEliminate: return "RowColEliminate";
        case EquipEnumID::BomEffect: return "BomEffect";
        case EquipEnumID::desStep: return "desStep";
        case EquipEnumID::Bomb_SameCor: return "Bomb_SameCor";
    }
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(EquipTypeTmp type) {
    switch (type) {
        case EquipTypeTmp::AddThree: return "AddThree";
        case EquipTypeTmp::Miracle: return "Miracle";
        case EquipTypeTmp::Specital: return "Specital";
    }
    return std::to_string(static_cast<int>(type));
}

// GetSysState and SetSysState use these names as whole keys, without a prefix, so no other key in
// the store may be the same.
std::string NameOf(SystemLock sys) {
    switch (sys) {
        case SystemLock::Music: return "Music";
        case SystemLock::MusicP: return "MusicP";
        case SystemLock::Power: return "Power";
    }
    return std::to_string(static_cast<int>(sys));
}

}  // namespace lumaloo
