#pragma once

#include "board/rules/plain_board.hpp"

// The pieces that specials and boosters reach. Every list is in scan order unless it says otherwise.
namespace lumaloo {

CellList GetAffectRowEle(const PlainBoard& board, int row);
CellList GetAffectColEle(const PlainBoard& board, int col);
/// Power 1 is a diamond of 13 cells, power 2 a square of 7 by 7 without its corners.
CellList GetAffectArroundEle(const PlainBoard& board, Cell centre, int power);
/// The pieces of a colour that a wild piece may take.
CellList ColorArea(const PlainBoard& board, int color);
/// What two wild pieces take together, whatever the cells allow.
CellList WholeBoardArea(const PlainBoard& board);

/// What the piece in a cell takes with it when it is removed; nothing for a plain or a wild piece.
CellList ChainArea(const PlainBoard& board, Cell cell);
/// What two row, column or bomb pieces take once they have been swapped, themselves included, in the
/// order in which it is gathered. `source` is where the piece that the player moved now stands.
CellList PairArea(const PlainBoard& board, Cell source, Cell target);

}  // namespace lumaloo
