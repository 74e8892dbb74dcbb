#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "board/rules/plain_board.hpp"

namespace lumaloo {

/// A board as it looks: the last line is row 0. A word is a piece, then ":" and a square id if the cell
/// is not plain. What the text does not reach is filled as `?` is.
///
///     R B Y G P   the base pieces; with - | * after it, its row, column or bomb piece
///     W A         the wild piece, an acorn             (60)   any element by its id
///     .           no piece                             # _ x  a stone, a gap, a hole
///     ?           yellow, green or purple, in a pattern that offers no move
PlainBoard ReadBoard(std::string_view text);

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.row << ", " << cell.col << ')';
}

}  // namespace lumaloo
