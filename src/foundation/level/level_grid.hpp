#pragma once

#include <array>
#include <string_view>

namespace lumaloo {

inline constexpr int kGridSide = 9;

/// One number for each cell of the board, at col + row × 9, with row 0 at the bottom.
using LevelGrid = std::array<int, kGridSide * kGridSide>;

enum class GridOrder {
    /// The first line is row 0: a level's cells.
    BottomUp,
    /// The last line is row 0: a guide's pieces.
    TopDown,
};

/// Lays a text of at most 9 lines of at most 9 blank-separated integers over a grid, and returns the
/// result; cells that the text does not reach keep their value. Any other text is a FileError that names
/// the file and the line.
LevelGrid ParseGrid(std::string_view fileName, std::string_view text, GridOrder order, LevelGrid grid = {});

}  // namespace lumaloo
