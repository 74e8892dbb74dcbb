/*
 * Holds the two ways out of a level that the result and pause pages share. Both close the page
 * first and then hand over to the current EliminatePlayer.
 */
#include "level/results/level_exits.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/text/language_manager.hpp"

namespace lumaloo {

void ReplayLevel(Page& page) {
    LocalDataBase& save = LocalDataBase::Instance();
    // A replay never takes the last point of stamina.
    if (save.GetDataNum(DataType::power) <= LocalDataBase::costPower)
        return BoxManager::Instance().ShowPopupMessage(TextOf("L_1052"));
    // Nothing changes before the stamina check has passed, so a refusal leaves both the page and
    // the save as they were.
    page.Close();
    save.DecreaseDataNum(DataType::power, LocalDataBase::costPower);
    EliminatePlayer::Current().ReStartLevel();
}

void LeaveLevel(Page& page, bool allLevelsWon) {
    page.Close();
    EliminatePlayer::Current().ReturnToMain(allLevelsWon);
}

}  // namespace lumaloo
