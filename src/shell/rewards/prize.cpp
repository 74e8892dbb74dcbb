/*
 * Turns a prize's class and object id into a picture name or a change to the local save. Both
 * methods try the Equip table first and the currency class after it.
 */
#include "shell/rewards/prize.hpp"

#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {

const Tab_Equip* Reward::Booster() const {
    return classID == kBoosterClass ? TableManager::GetEquipByID(objID) : nullptr;
}

std::string Reward::SpriteName() const {
    if (const Tab_Equip* booster = Booster()) return booster->SpriteName();
    if (classID != kCurrencyClass) return "";
    switch (static_cast<DataType>(objID)) {
        case DataType::zhuanshi: return "xiaozuanshitubiao";
        case DataType::jinbi: return "jinbi";
        case DataType::power: return "tili";
    }
    return "";
}

void Reward::Grant() const {
    LocalDataBase& save = LocalDataBase::Instance();
    // A prize of neither class, such as a default one with class 0, changes nothing, and so does a
    // booster without a row.
    if (const Tab_Equip* booster = Booster()) {
        save.AddEquipNum(static_cast<EquipEnumID>(booster->EnumID()), num);
    } else if (classID == kCurrencyClass) {
        save.AddDataNum(static_cast<DataType>(objID), num);
    }
}

}  // namespace lumaloo
