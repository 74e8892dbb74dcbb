#pragma once

#include <optional>

#include "board/rules/plain_board.hpp"

namespace lumaloo {

inline constexpr size_t kShortestRun = 3;

enum class CombineType { ROW = 0, COL = 1, CROSS = 2 };

/// Three or more pieces of one colour in a line, from the left or from the bottom.
struct Run {
    CombineType combinType;
    CellList cells;
};

/// The cells of the two pieces that the player has picked, if they are on the board.
struct PickedCells {
    std::optional<Cell> selected;
    std::optional<Cell> target;
};

/// What the matches on a board come to.
struct MatchPlan {
    struct Change {
        Cell cell;
        int elementId;
    };

    /// The pieces that go, without repeats. When there are none, there is no match.
    CellList removed;
    /// The pivots that stay, as another element.
    std::vector<Change> changes;
    /// Every run's pivot, whether it stays or goes: it reports its element's collective goal.
    CellList pivots;
};

/// Pieces that are all of one element match only where that element allows it.
bool CanRemoveEleListBySameColor(const PlainBoard& board, const CellList& cells);

/// Colour by colour, the runs in rows and then those in columns. Falling pieces do not count.
std::vector<Run> FindRuns(const PlainBoard& board);
/// The pivot of a run: a picked piece, or else its third.
Cell GetChangedItem(const Run& run, const PickedCells& picked);
MatchPlan PlanMatches(const PlainBoard& board, const PickedCells& picked = {});

}  // namespace lumaloo
