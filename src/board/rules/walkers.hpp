#pragma once

#include <optional>

#include "board/rules/plain_board.hpp"
#include "foundation/level/level_data.hpp"

// Where the layers that get about may go: spreading and moving blockers, the hero and his enemies.
namespace lumaloo {

/// The neighbours on which a spreading or moving blocker may be put.
CellList CoverableNeighbors(const PlainBoard& board, Cell cell);

std::optional<Cell> FindHero(const PlainBoard& board, const TFData& layout);
/// From the hero's first step to the end. At a fork, above wins over below, right and left.
CellList FindHeroPath(const PlainBoard& board, const TFData& layout);
/// One step for every three goal pieces, and at least one for any.
int HeroSteps(int goalPieces);

bool IsEnemy(int squareId, const TFData& layout);
/// Kind by kind, each in scan order.
CellList FindEnemies(const PlainBoard& board, const TFData& layout);
/// The open neighbours that bring an enemy closer to the hero.
CellList EnemySteps(const PlainBoard& board, Cell enemy, Cell hero);

}  // namespace lumaloo
