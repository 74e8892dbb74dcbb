#pragma once

#include "board/grid/piece_view.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

/// The board. Its object is the cell space, in which cells, pieces and their effects lie.
class Map : public SoleComponent<Map> {
public:
    static constexpr int maxRow = kBoardSide;
    static constexpr int maxCol = kBoardSide;

    /// Throws outside the 81 cells.
    UISquareView& GetSquare(int row, int col) const;
};

}  // namespace lumaloo
