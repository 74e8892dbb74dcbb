/*
 * Decides from the present board where pieces fall, leave or appear, without moving anything.
 * DropTarget tries straight down before the diagonals, and CanDrop joins the three kinds of
 * movement to tell whether anything is left to do.
 */
#include "board/rules/gravity.hpp"

namespace lumaloo {
namespace {

std::optional<Cell> StraightTarget(const PlainBoard& board, Cell cell) {
    for (Cell below = cell + kDown; below.Inside(); below = below + kDown) {
        if (board[below].CanStayItemIn()) return below;
        if (!board[below].CanMoveItemThrough()) break;
    }
    return std::nullopt;
}

/// Whether nothing can ever come down the cell's own column to fill it.
bool ClosedAbove(const PlainBoard& board, Cell cell) {
    for (Cell above = cell + kUp; above.Inside(); above = above + kUp) {
        // A movable piece above can still come down, so it is looked for before the blocking test.
        // A column open to the top also counts as not closed.
        if (board[above].CanMoveItemOut()) return false;
        if (!board[above].CanMoveItemThrough()) return true;
    }
    return false;
}

}  // namespace

TopRows FindTopRows(const PlainBoard& board) {
    TopRows topRows{};
    for (const Cell cell : kAllCells) {
        const CellState& state = board[cell];
        if (state.Place() != LayerPlace::NoPiece || state.square->SquareAtDown() != kNoId) {
            // Rows are scanned upwards, so the last match is the highest. A column without a match
            // keeps 0.
            topRows[cell.col] = cell.row;
        }
    }
    return topRows;
}

bool LeavesBoard(const PlainBoard& board, Cell cell) {
    return cell.row == 0 && board[cell].CanMoveItemOut() && board[cell].element->CanDropatdown() == 1;
}

std::optional<Cell> DropTarget(const PlainBoard& board, Cell cell) {
    if (!board[cell].CanMoveItemOut()) return std::nullopt;
    if (const std::optional<Cell> straight = StraightTarget(board, cell)) return straight;
    for (const Cell side : {kLeft, kRight}) {
        const Cell diagonal = cell + kDown + side;
        // A diagonal is taken only if its own column cannot fill it, and left wins over right:
        // from (4, 3), cell (3, 2) is tried before (3, 4).
        if (diagonal.Inside() && board[diagonal].CanStayItemIn() && ClosedAbove(board, diagonal)) {
            return diagonal;
        }
    }
    return std::nullopt;
}

bool Spawns(const PlainBoard& board, Cell cell, const TopRows& topRows) {
    if (cell.row != topRows[cell.col] || !board[cell].CanStayItemIn()) return false;
    const Cell above = cell + kUp;
    return !above.Inside() || board[above].CanMoveItemThrough();
}

bool CanDrop(const PlainBoard& board, const TopRows& topRows) {
    return std::ranges::any_of(kAllCells, [&](Cell cell) {
        return LeavesBoard(board, cell) || DropTarget(board, cell) || Spawns(board, cell, topRows);
    });
}

bool CanStillFall(const PlainBoard& board, Cell cell) {
    if (cell.row < 2) return false;
    // Follows movable pieces down to a gap: from row 4, with movable pieces in rows 4, 3 and 2 and
    // row 1 free, the third step returns true. Diagonals do not count.
    for (; cell.row >= 1; cell = cell + kDown) {
        const CellState& below = board[cell + kDown];
        if (below.CanStayItemIn() && board[cell].CanMoveItemOut()) return true;
        if (!below.CanMoveItemOut()) break;
    }
    return false;
}

}  // namespace lumaloo
