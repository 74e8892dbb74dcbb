#pragma once

#include <string>

// The kinds of thing that the local save counts. Their names are parts of its keys.
namespace lumaloo {

/// The currencies: diamonds, coins and stamina.
enum class DataType { zhuanshi = 0, jinbi = 1, power = 2 };

/// The boosters.
enum class EquipEnumID {
    Invalid = -1,
    Hammer = 0,
    AddStep = 1,
    AddTime = 3,
    ResetItem = 5,
    Exchange = 8,
    RowColEliminate = 9,
    BomEffect = 10,
    desStep = 100,
    Bomb_SameCor = 101,
};

/// Head starts that hold for one level.
enum class EquipTypeTmp { AddThree = 0, Miracle = 1, Specital = 2 };

/// The switches of the settings page: music, sound effects, and the stamina reminder.
enum class SystemLock { Music = 0, MusicP = 1, Power = 2 };

// The member's name; for a value that is no member, its number.
std::string NameOf(DataType type);
std::string NameOf(EquipEnumID type);
std::string NameOf(EquipTypeTmp type);
std::string NameOf(SystemLock sys);

}  // namespace lumaloo
