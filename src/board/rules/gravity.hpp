#pragma once

#include <optional>

#include "board/rules/plain_board.hpp"

namespace lumaloo {

/// For each column, the row in which its new pieces appear.
using TopRows = std::array<int, kBoardSide>;

/// The highest cell of each column that holds a piece or may come to, once its layers are gone.
TopRows FindTopRows(const PlainBoard& board);

/// Whether the cell's piece leaves the board at the bottom in the next step.
bool LeavesBoard(const PlainBoard& board, Cell cell);
/// Where the cell's piece falls in one step: straight down, over gaps, or else to the lower left or right.
std::optional<Cell> DropTarget(const PlainBoard& board, Cell cell);
/// Whether a new piece appears in the cell.
bool Spawns(const PlainBoard& board, Cell cell, const TopRows& topRows);
/// Whether a step of gravity would change anything.
bool CanDrop(const PlainBoard& board, const TopRows& topRows);

/// Whether the piece stands on a stack with room below it. Rows 0 and 1 always count as at rest.
bool CanStillFall(const PlainBoard& board, Cell cell);

}  // namespace lumaloo
