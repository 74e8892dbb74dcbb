/*
 * Scores the swaps that the rules allow by playing each out on a copy of the board, and returns
 * the one worth most. `ChooseMove` sifts pairs of neighbouring cells with quick tests before it
 * asks `IsMove`, then hands each survivor to a fresh `Trial`. That swaps the pieces, finds the
 * first cells to go and removes them with their chain reactions. Each step adds to one running sum
 * and edits the copied board, so later steps see what earlier ones changed.
 */
#include "bot/bot.hpp"

#include "board/rules/areas.hpp"
#include "board/rules/matches.hpp"
#include "board/rules/moves.hpp"

namespace lumaloo {
namespace {

// What things are worth, in plain pieces.
constexpr float kGoal = 6;
constexpr float kLayer = 2;
constexpr float kGoalLayer = 8;
constexpr float kObstacle = 10;
constexpr float kFruitStep = 8;
constexpr float kBonusPiece = 6;
constexpr float kTimerBomb = 10;
constexpr float kLinePiece = 12;
constexpr float kBombPiece = 16;
constexpr float kWildPiece = 30;
/// A low move shakes more of the board.
constexpr float kPerRowDown = 0.1f;

/// Plays one swap out on its own copy of the board, adding up what it brings.
class Trial {
public:
    Trial(const PlainBoard& board, const BotAims& aims) : board_(board), aims_(aims) {}

    // Callable only on an expiring object, because the copied board is used up by the call. After
    // the swap the moved piece stands at `move.to`, hence the turned order of the arguments to
    // `FirstRemovals`.
    float Worth(BotMove move) && {
        board_.SwapPieces(move.from, move.to);
        for (const Cell cell : FirstRemovals(move.to, move.from)) Remove(cell);
        return worth_ - kPerRowDown * static_cast<float>(move.to.row);
    }

private:
    bool Wanted(int goal) const { return aims_.goals.contains(goal); }

    CellList FirstRemovals(Cell moved, Cell displaced) {
        switch (ClassifySwap(board_[moved], board_[displaced])) {
            case SwapType::Miracle2Miracle: return WholeBoardArea(board_);
            case SwapType::Specital2Specital: return PairArea(board_, moved, displaced);
            case SwapType::Miracle2Other:
                return board_[moved].IsWild() ? WildRemovals(moved, displaced)
                                              : WildRemovals(displaced, moved);
            case SwapType::Normal: break;
        }
        const MatchPlan plan = PlanMatches(board_, {moved, displaced});
        for (const Cell pivot : plan.pivots) {
            if (Wanted(board_[pivot].element->CollectiveMissionid())) worth_ += kGoal;
        }
        // The piece that turns into a special counts as collected, and must be scored before
        // `SetPiece` overwrites it. A line piece that is itself a goal then brings 2 * 12 = 24
        // more.
        for (const auto& [cell, elementId] : plan.changes) {
            Collect(cell);
            board_[cell].SetPiece(elementId);
            worth_ += SpecialWorth(board_[cell]);
        }
        return plan.removed;
    }

    CellList WildRemovals(Cell wild, Cell partner) {
        const CellState kind = board_[partner];
        CellList cells = ColorArea(board_, kind.element->EleColor());
        if (!kind.IsSpecial()) cells.push_back(wild);
        // With a special partner, each cell of its colour becomes a copy of it first, so that
        // `Remove` later follows the chain of every copy. With a plain partner the cells stay as
        // they are.
        for (const Cell cell : cells) {
            if (kind.IsSpecial()) board_[cell].SetPiece(kind.elementId);
        }
        return cells;
    }

    float SpecialWorth(const CellState& made) const {
        if (!made.IsSpecial()) return 0;
        const float worth = made.IsWild()                         ? kWildPiece
                            : made.Affect() == AffectType::AROUND ? kBombPiece
                                                                  : kLinePiece;
        return Wanted(made.element->DropMissionid()) ? 2 * worth : worth;
    }

    // Recurses through chain reactions. A cell without a piece returns at once, so clearing the
    // piece before following the chain keeps two specials that reach each other from recursing
    // forever. The chain has to be worked out before that, while the piece is still there.
    // `before` keeps the layer as it was, since `HitLayer` may replace it; where that layer holds
    // its piece, the hits still count but the piece stays.
    void Remove(Cell cell) {
        const CellState before = board_[cell];
        if (!before.HasPiece()) return;
        for (const Cell neighbor : Neighbors(cell)) {
            if (board_[neighbor].square->DisappearByOther() == 1) HitLayer(neighbor);
        }
        if (before.square->DisappearBySelf() == 1) HitLayer(cell);
        if (before.square->EliminateBeforeRemoved() != 1) return;

        Collect(cell);
        worth_ += kFruitStep * static_cast<float>(FruitAbove(cell));
        const CellList chained = ChainArea(board_, cell);
        board_[cell].ClearPiece();
        for (const Cell next : chained) Remove(next);
    }

    // The bonuses add up: a piece that is a wanted drop and carries a timer bomb brings 1 + 2 * 6
    // + 10 = 23.
    void Collect(Cell cell) {
        const Tab_Element& element = *board_[cell].element;
        worth_ += 1;
        if (Wanted(element.ProduceMissionid())) worth_ += kGoal;
        if (Wanted(element.DropMissionid())) worth_ += 2 * kGoal;
        if (element.RewardNumInCopy() > 0) worth_ += kBonusPiece;
        if (Contains(aims_.timerBombs, cell)) worth_ += kTimerBomb;
    }

    void HitLayer(Cell cell) {
        const Tab_Square& layer = *board_[cell].square;
        worth_ += kLayer;
        if (HidesGoal(layer)) worth_ += kGoalLayer;
        if (aims_.obstacles.contains(board_[cell].squareId)) worth_ += kObstacle;
        // Only a layer with at most one point gives way to the one below, and never to an id under
        // `kPlainSquare`. A tougher layer is scored but stays on the copy.
        if (layer.DefaultHP() <= 1) board_[cell].SetSquare(std::max(layer.SquareAtDown(), kPlainSquare));
    }

    bool HidesGoal(const Tab_Square& top) const {
        // Bounds the walk downwards, so that table rows which lead back to each other cannot loop
        // forever.
        constexpr int kDeepestStack = 8;
        const Tab_Square* layer = &top;
        for (int depth = 0; layer && depth < kDeepestStack; ++depth) {
            if (Wanted(layer->MissionID())) return true;
            layer = TableManager::GetSquareByID(layer->SquareAtDown());
        }
        return false;
    }

    // Each counted piece comes a step nearer to the bottom when this cell empties, so two of them
    // add 2 * 8 = 16 in `Remove`.
    int FruitAbove(Cell cell) const {
        int count = 0;
        for (cell = cell + kUp; cell.Inside(); cell = cell + kUp) {
            const Tab_Element* element = board_[cell].element;
            count += element && element->CanDropatdown() == 1 && Wanted(element->DropMissionid());
        }
        return count;
    }

    PlainBoard board_;
    const BotAims& aims_;
    float worth_ = 0;
};

/// A cheap test that rules out most swaps: neither piece would touch its own colour.
bool MightMatch(const PlainBoard& board, Cell from, Cell to) {
    // The element is read before anything is tested, so `from` must hold a piece.
    const int color = board[from].element->EleColor();
    return board[from].IsSpecial() ||
           std::ranges::any_of(std::array{kUp, kDown, kLeft, kRight}, [&](Cell step) {
               // `from` is left out because the other piece will stand there after the swap.
               return to + step != from && board.Matches(to + step, color);
           });
}

}  // namespace

std::optional<BotMove> ChooseMove(const PlainBoard& board, const BotAims& aims) {
    std::optional<BotMove> best;
    float bestWorth = 0;
    for (const Cell from : kAllCells) {
        // Looking only right and up meets each pair of neighbours once.
        for (const Cell to : {from + kRight, from + kUp}) {
            if (!to.Inside() || !board[from].CanMoveItemOut() || !board[to].CanMoveItemOut()) continue;
            if (!MightMatch(board, from, to) && !MightMatch(board, to, from)) continue;
            if (!IsMove(board, from, to)) continue;
            const float worth = Trial(board, aims).Worth({from, to});
            // The first move is taken whatever its worth, even below zero. A tie keeps the earlier
            // move, which makes the choice repeatable.
            if (best && worth <= bestWorth) continue;
            best = {from, to};
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace lumaloo
