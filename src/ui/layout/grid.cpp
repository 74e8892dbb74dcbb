/*
 * Lays the active children out row by row, and does so again when their number differs from the
 * one last placed.
 */
#include "ui/layout/grid.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

void Grid::Bind(Binder& bind) {
    bind.Value("cell", cellSize);
    bind.Value("columns", columns);
    bind.Value("centreLastRow", centresLastRow);
}

void Grid::Reposition() {
    placedCount_ = CountActiveChildren();
    const int perRow = std::max(1, columns > 0 ? columns : placedCount_);
    // Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
    const int rows = std::max(1, (placedCount_ + perRow - 1) / perRow);
    SceneObject& grid = Object();
    grid.size = cellSize * Vec2(perRow, rows);
    const Vec2 topLeft = grid.size * (Vec2(0, 1) - grid.layout.pivot);

    int index = 0;
    for (SceneObject* child : grid.Children()) {
        if (!child->Active()) continue;
        const int row = index / perRow;
        // The empty cells of the last row: 7 children in 3 columns leave 9 - 7 = 2, so the lone
        // last child moves right by half of 2 cells, into the middle column.
        const int gaps = centresLastRow && row == rows - 1 ? rows * perRow - placedCount_ : 0;
        child->position = topLeft + cellSize * Vec2(index % perRow + 0.5f * (1 + gaps), -row - 0.5f);
        ++index;
    }
}

void Grid::OnFrame(float /*deltaSeconds*/) {
    if (CountActiveChildren() != placedCount_) Reposition();
}

int Grid::CountActiveChildren() const {
    int count = 0;
    for (size_t i = 0; i < Object().ChildCount(); ++i) count += Object().ChildAt(i).Active();
    return count;
}

}  // namespace lumaloo
