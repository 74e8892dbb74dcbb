/*
 * Answers where blockers, the hero and his enemies may go, by reading the board without changing
 * it. The layout names the square ids that mark hero, path and enemies, and FindHeroPath starts
 * from what FindHero returns.
 */
#include "board/rules/walkers.hpp"

namespace lumaloo {

CellList CoverableNeighbors(const PlainBoard& board, Cell cell) {
    CellList cells = Neighbors(cell, {kDown, kUp, kLeft, kRight});
    // Only the neighbour's square decides; a piece on it makes no difference.
    std::erase_if(cells, [&](Cell next) { return board[next].square->CanCoverByOther() != 1; });
    return cells;
}

std::optional<Cell> FindHero(const PlainBoard& board, const TFData& layout) {
    const CellList cells = board.CellsOfType(layout.tfyxID);
    return cells.empty() ? std::nullopt : std::optional(cells.front());
}

// Takes the first fitting neighbour and never backtracks. Cells already on the path are refused,
// so every pass adds a new one and the walk must end. Without a hero the path is empty.
CellList FindHeroPath(const PlainBoard& board, const TFData& layout) {
    CellList path;
    const auto continuesPath = [&](Cell cell) {
        const int type = board[cell].squareId;
        return (type == layout.tfendID || std::ranges::count(layout.tfGeZiIDs, type) > 0) &&
               !Contains(path, cell);
    };
    for (std::optional<Cell> current = FindHero(board, layout); current; current = path.back()) {
        const CellList neighbors = Neighbors(*current, {kUp, kDown, kRight, kLeft});
        const auto next = std::ranges::find_if(neighbors, continuesPath);
        if (next == neighbors.end()) break;
        path.push_back(*next);
    }
    return path;
}

// Whole division: 7 pieces give 2 steps, 2 pieces are raised to 1, and 0 gives none.
int HeroSteps(int goalPieces) {
    constexpr int kPiecesPerStep = 3;
    return goalPieces <= 0 ? 0 : std::max(goalPieces / kPiecesPerStep, 1);
}

bool IsEnemy(int squareId, const TFData& layout) {
    return std::ranges::count(layout.tfDiRenIDs, squareId) > 0;
}

CellList FindEnemies(const PlainBoard& board, const TFData& layout) {
    CellList enemies;
    for (const int kind : layout.tfDiRenIDs) Unite(enemies, board.CellsOfType(kind));
    return enemies;
}

CellList EnemySteps(const PlainBoard& board, Cell enemy, Cell hero) {
    CellList cells = Neighbors(enemy, {kRight, kLeft, kUp, kDown});
    // For an enemy at distance 4, a neighbour at 5 is dropped and one at 3 stays if its square's
    // CanMove is 1. The list may end up empty.
    std::erase_if(cells, [&](Cell next) {
        return Distance(next, hero) > Distance(enemy, hero) || board[next].square->CanMove() != 1;
    });
    return cells;
}

}  // namespace lumaloo
