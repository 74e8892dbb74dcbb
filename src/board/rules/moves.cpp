/*
 * Tells whether a swap does anything and finds the first one that does as a hint. FindHint goes
 * through colours and anchors, trying SpecialSwap and then each of kShapes. TryShape compares
 * colours on the board as it stands and only then asks IsMove, which plays the swap on a copy and
 * plans its matches.
 */
#include "board/rules/moves.hpp"

#include <optional>

#include "board/rules/matches.hpp"

namespace lumaloo {
namespace {

constexpr std::array kPartnerSteps{kDown, kUp, kLeft, kRight};

/// A way to complete a line by moving a piece into the anchor. All cells are relative to the anchor.
struct Shape {
    Cell mover;
    Cell first;
    Cell second;
    /// The line may go on for up to two pieces on the anchor's other side.
    bool extends = false;
    /// Two pieces above the anchor join in as well.
    bool branchesUp = false;
};

// The mover comes in at a right angle: Corner(kDown, kLeft) lifts the piece below the anchor to
// join those one and two cells to its left.
constexpr Shape Corner(Cell mover, Cell line, bool branchesUp = false) {
    return {mover, line, line * 2, true, branchesUp};
}
// The mover jumps a gap in its own line: for kRight it stands at -1 and the others at 1 and 2.
constexpr Shape Straight(Cell line) {
    return {line * -1, line, line * 2};
}
constexpr Shape Between(Cell mover, Cell side) {
    return {mover, side, side * -1};
}

// The order decides which move is the hint.
constexpr std::array kShapes{
    Corner(kDown, kLeft, true), Corner(kUp, kLeft),    Corner(kDown, kRight), Corner(kUp, kRight),
    Corner(kRight, kUp),        Corner(kRight, kDown), Corner(kLeft, kUp),    Corner(kLeft, kDown),
    Straight(kRight),           Straight(kLeft),       Straight(kDown),       Straight(kUp),
    Between(kUp, kLeft),        Between(kDown, kLeft), Between(kLeft, kDown), Between(kRight, kDown),
};

std::optional<Hint> SpecialSwap(const PlainBoard& board, Cell anchor) {
    if (!board[anchor].IsSpecial()) return std::nullopt;
    std::optional<Hint> withPlainPiece;
    for (const Cell partner : Neighbors(anchor, kPartnerSteps)) {
        if (!board[partner].CanEliminateItemByCheck() || !board[partner].CanMoveItemOut()) continue;
        Hint hint{{anchor, partner}, DirectionOf(partner - anchor)};
        if (board[partner].IsSpecial()) return hint;
        // Overwritten by each later partner, so among plain pieces the last in kPartnerSteps wins,
        // while a special partner returns at once.
        if (board[anchor].IsWild()) withPlainPiece = hint;
    }
    return withPlainPiece;
}

std::optional<Hint> TryShape(const PlainBoard& board, Cell anchor, int color, const Shape& shape) {
    const auto matches = [&](Cell offset) { return board.Matches(anchor + offset, color); };
    const Cell mover = anchor + shape.mover;
    if (!matches(shape.first) || !matches(shape.second)) return std::nullopt;
    // Inside has to be tested first, as the board must not be indexed with a cell off the grid.
    if (!mover.Inside() || !board[mover].HasColor(color)) return std::nullopt;

    CellList cells{mover, anchor + shape.first, anchor + shape.second};
    // Walks away from the line and stops at the first gap. With two more pieces there, the hint
    // grows from 3 cells to 5.
    for (int steps = 1; shape.extends && steps <= 2 && matches(shape.first * -steps); ++steps) {
        cells.push_back(anchor - shape.first * steps);
    }
    if (shape.branchesUp && matches(kUp) && matches(kUp * 2)) Unite(cells, {anchor + kUp, anchor + kUp * 2});

    // IsMove comes last because it copies the board and plans all its matches. The cells are
    // checked before the swap, so the mover is still in its own cell.
    if (!CanRemoveEleListBySameColor(board, cells) || !IsMove(board, mover, anchor)) return std::nullopt;
    return Hint{std::move(cells), DirectionOf(anchor - mover)};
}

}  // namespace

// Wild pieces are special too, so they have to be sorted out first. A special piece with a plain
// one is Normal and needs a line.
SwapType ClassifySwap(const CellState& one, const CellState& other) {
    if (one.IsWild() && other.IsWild()) return SwapType::Miracle2Miracle;
    if (one.IsWild() || other.IsWild()) return SwapType::Miracle2Other;
    return one.IsSpecial() && other.IsSpecial() ? SwapType::Specital2Specital : SwapType::Normal;
}

bool IsMove(const PlainBoard& board, Cell from, Cell to) {
    if (!board[from].CanMoveItemOut() || !board[to].CanMoveItemOut()) return false;
    if (ClassifySwap(board[from], board[to]) != SwapType::Normal) return true;
    PlainBoard swapped = board;
    swapped.SwapPieces(from, to);
    // The whole board is searched, so a run that stood before the swap counts as well. Callers
    // need a board without matches.
    return !PlanMatches(swapped, {to, from}).removed.empty();
}

Hint FindHint(const PlainBoard& board) {
    for (const int color : board.MatchableColors()) {
        for (const Cell anchor : kAllCells) {
            if (!board[anchor].CanMoveItemOut()) continue;
            // This ignores the colour, yet a line at an earlier anchor still wins over a special
            // swap at a later one.
            if (std::optional<Hint> hint = SpecialSwap(board, anchor)) return *std::move(hint);
            for (const Shape& shape : kShapes) {
                if (std::optional<Hint> hint = TryShape(board, anchor, color, shape)) return *std::move(hint);
            }
        }
    }
    return {};
}

}  // namespace lumaloo
