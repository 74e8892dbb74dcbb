#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace lumaloo {

inline constexpr int kBoardSide = 9;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

/// A place on the board, or the step from one place to another. Row 0 is at the bottom.
struct Cell {
    int row = 0;
    int col = 0;

    constexpr int Index() const { return row * kBoardSide + col; }
    constexpr bool Inside() const { return row >= 0 && row < kBoardSide && col >= 0 && col < kBoardSide; }

    constexpr Cell operator+(Cell step) const { return {row + step.row, col + step.col}; }
    constexpr Cell operator-(Cell step) const { return {row - step.row, col - step.col}; }
    constexpr Cell operator*(int steps) const { return {row * steps, col * steps}; }
    bool operator==(const Cell&) const = default;
};

using CellList = std::vector<Cell>;

inline bool Contains(const CellList& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// Appends those of the further cells that the list does not hold yet.
inline void Unite(CellList& cells, const CellList& further) {
    for (const Cell cell : further) {
        if (!Contains(cells, cell)) cells.push_back(cell);
    }
}

inline constexpr Cell kUp{1, 0};
inline constexpr Cell kDown{-1, 0};
inline constexpr Cell kLeft{0, -1};
inline constexpr Cell kRight{0, 1};

/// Row by row from the bottom, each from the left: the order of nearly every scan.
inline constexpr std::array<Cell, kCellCount> kAllCells = [] {
    std::array<Cell, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i) cells[i] = {i / kBoardSide, i % kBoardSide};
    return cells;
}();

/// The cells one of the steps away that lie inside the grid, in the order of the steps.
inline CellList Neighbors(Cell cell, std::array<Cell, 4> steps = {kUp, kDown, kLeft, kRight}) {
    CellList found;
    for (const Cell step : steps) {
        if ((cell + step).Inside()) found.push_back(cell + step);
    }
    return found;
}

enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

constexpr Cell StepToward(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Right: return kRight;
        case SwipeDirection::Left: return kLeft;
        case SwipeDirection::Up: return kUp;
        case SwipeDirection::Down: return kDown;
        default: return {};
    }
}

/// None unless the step is one of the four.
constexpr SwipeDirection DirectionOf(Cell step) {
    using enum SwipeDirection;
    for (const SwipeDirection direction : {Right, Left, Up, Down}) {
        if (StepToward(direction) == step) return direction;
    }
    return None;
}

/// The number of straight steps between two cells; 1 for neighbours.
constexpr int Distance(Cell a, Cell b) {
    const Cell d = a - b;
    return (d.row < 0 ? -d.row : d.row) + (d.col < 0 ? -d.col : d.col);
}

}  // namespace lumaloo
