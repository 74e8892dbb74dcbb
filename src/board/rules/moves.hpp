#pragma once

#include "board/rules/plain_board.hpp"

namespace lumaloo {

/// What two swapped pieces do together, before any line is looked for.
enum class SwapType { Normal = 0, Miracle2Miracle = 1, Miracle2Other = 2, Specital2Specital = 3 };

SwapType ClassifySwap(const CellState& one, const CellState& other);

/// Whether the player can swap the pieces of two neighbouring cells, and the swap does something.
bool IsMove(const PlainBoard& board, Cell from, Cell to);

struct Hint {
    /// The piece to move, then those that it matches with or its partner. Empty when there is no move.
    CellList cells;
    SwipeDirection direction = SwipeDirection::Left;
};

/// The first move, colour by colour and cell by cell: special swaps, then the shapes that make a line.
Hint FindHint(const PlainBoard& board);

}  // namespace lumaloo
