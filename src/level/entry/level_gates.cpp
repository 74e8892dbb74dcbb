/*
 * Finds a level's record and the first condition that still keeps the player out of the level.
 */
#include "level/entry/level_gates.hpp"

#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

constexpr int kGroupSize = 10;
constexpr int kLastGroupedLevel = 149;

}  // namespace

CopyDataModel& LevelRecord(int level) {
    return LocalDataBase::Instance().copyModels.at(level - 1);
}

LevelGate FirstClosedGate(int level) {
    const LocalDataBase& save = LocalDataBase::Instance();
    const bool grouped = level >= kGroupSize && level <= kLastGroupedLevel;
    // If GetHadGetChargeGift() is 20, level 29 passes (19 < 20) and level 30 is stopped. Levels
    // below 10 or above 149 skip this gate.
    if (grouped && level - kGroupSize >= save.GetHadGetChargeGift()) return LevelGate::Group;
    if (save.GetDataNum(DataType::power) < LocalDataBase::costPower) return LevelGate::Stamina;
    return IsShortOfStars(LevelRecord(level)) ? LevelGate::Stars : LevelGate::None;
}

bool IsShortOfStars(const CopyDataModel& record) {
    // Having exactly the number asked for is enough.
    return !record.buyUnLock && LocalDataBase::GetAllStars() < Required(record.tab_copy).OpenedLimited();
}

}  // namespace lumaloo
