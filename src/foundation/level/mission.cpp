/*
 * Builds a goal from its id and count, looking its name up by id.
 */
#include "foundation/level/mission.hpp"

#include "foundation/tables/table_manager.hpp"

namespace lumaloo {

Mission::Mission(int goalId, int count) : type(goalId), amount(count) {
    if (const Tab_Mission* row = TableManager::GetMissionByID(goalId)) missionName = row->Detial();
}

}  // namespace lumaloo
