#include "board/grid/attack.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"

namespace lumaloo {

void AttackModel::Cast0() const {
    sourceAttack->AttackOtherSquare(*targetAttack);
    EventDelayManger::Instance().CreateEvent(
        *targetAttack, [attack = *this] { attack.ExportAttackDmg(); },
        EliminateLogic::Instance().moveinDeltaTime);
}

void AttackModel::ExportAttackDmg() const {
    sourceAttack->RemoveBlock(true);
    // Once the hero has fallen, a later blow does not dig up the path under him.
    if (targetAttack == Map::Instance().GetTFYX()) targetAttack->RemoveBlock(false);
    BoardHud::Current().ShowOneScore(targetAttack->SquarePosition(), "[ff0000]-1");
}

}  // namespace lumaloo
