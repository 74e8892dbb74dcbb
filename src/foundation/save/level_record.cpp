/*
 * Loads and stores one level's stars and bought unlock, under two preference keys that end in the
 * level's number: level 12 has "copy star12".
 */
#include "foundation/save/level_record.hpp"

#include <algorithm>

#include "engine/files/preferences.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

std::string StarKey(int level) {
    return "copy star" + std::to_string(level);
}

std::string UnlockKey(int level) {
    return "copy buy unlock" + std::to_string(level);
}

}  // namespace

CopyDataModel::CopyDataModel(int id) : tab_copy(TableManager::GetCopydetailByID(id)), copyID(id) {
    LoadData();
}

void CopyDataModel::LoadData() {
    const Preferences& preferences = Preferences::Instance();
    // A level without a stored value comes out locked. A value out of range moves to the nearer
    // end, so -5 becomes -1.
    star = std::clamp(preferences.GetInt(StarKey(copyID), kLocked), kLocked, Tab_Copydetail::kStarCount);
    buyUnLock = preferences.GetInt(UnlockKey(copyID)) == 1;
}

void CopyDataModel::SaveData() const {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(StarKey(copyID), star);
    // LoadData takes only 1 as bought, so -1 reads back as false.
    preferences.SetInt(UnlockKey(copyID), buyUnLock ? 1 : -1);
    preferences.Save();
}

}  // namespace lumaloo
