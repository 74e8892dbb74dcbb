// How the board settles: matches go, pieces fall and columns refill until nothing is left to do.

#include "board/cycle/eliminate_logic.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "board/rules/matches.hpp"
#include "engine/routines/wait.hpp"

namespace lumaloo {
namespace {

/// The colour rule can leave a column no choice but to alternate, and three such columns in step would
/// feed a cascade for ever. After this many rounds of matches, refills get more freedom.
constexpr int kLongestRegularCascade = 40;

std::optional<Cell> PlaceOf(const Ref<UIEliminateItemView>& piece) {
    return piece && piece->staySquare ? std::optional(piece->staySquare->Place()) : std::nullopt;
}

}  // namespace

Combine Map::GetCheckedCombines() {
    const PieceSelection& selection = PieceSelection::Instance();
    const MatchPlan plan =
        PlanMatches(Snapshot(), {PlaceOf(selection.selectedItemCache), PlaceOf(selection.targetItem)});
    for (const Cell pivot : plan.pivots) GetSquare(pivot).item->TakeCollectiveGoal();
    Combine combine{PiecesAt(plan.removed)};
    for (const auto& [cell, elementId] : plan.changes)
        combine.AddChangedToOtherItem(*GetSquare(cell).item, elementId);
    return combine;
}

void Map::EliminateFromCheck(OnCombinedCallback callback) {
    Run(OnEliminateAndDrop(), std::move(callback));
}

Task<> Map::OnEliminateAndDrop() {
    // A piece that an enemy has pushed aside may still be on its way.
    co_await Until([this] { return IsAllItemIdleOrNone(); });
    // Each further step without a match is quicker, which reads as gathering speed.
    for (int continueDrops = 1, rounds = 0;;) {
        production_.colorRule =
            rounds < kLongestRegularCascade ? ColorRule::NoLikeNeighbor : ColorRule::NoRun;
        if (Combine matches = GetCheckedCombines(); !matches.items.empty()) {
            continueDrops = 1;
            ++rounds;
            co_await RemoveCombines(std::move(matches));
        } else if (CanDropItemsOneSquare()) {
            ++continueDrops;
        } else {
            co_return;
        }
        co_await DropItemsOneSquare(continueDrops);
    }
}

bool Map::CanDropItemsOneSquare() const {
    return CanDrop(Snapshot(), production_.usedMaxRow);
}

Task<> Map::RemoveCombines(Combine combine) {
    eliminatingCount = 0;
    combine.CombineItems();
    co_await Until([this] { return eliminatingCount <= 0; });
}

Task<> Map::DropItemsOneSquare(int continueDrops) {
    const PieceList moved =
        StartDrops(EliminateLogic::Instance().dropDeltaTime / static_cast<float>(continueDrops));
    co_await Until([this] { return IsAllItemIdleOrNone(); });

    // Those that have arrived for good land with a squash.
    const PlainBoard board = Snapshot();
    for (const Ref<UIEliminateItemView>& piece : moved) {
        const Cell cell = piece->staySquare->Place();
        if (!CanStillFall(board, cell) && !DropTarget(board, cell) && !LeavesBoard(board, cell)) {
            piece->DropAnimation();
        }
    }
}

// The scan goes upward and a cell is free at once, so a whole column falls by one cell in a step.
PieceList Map::StartDrops(float seconds) {
    PlainBoard board = Snapshot();
    PieceList moved;
    for (const Cell cell : kAllCells) {
        UISquareView& square = GetSquare(cell);
        if (LeavesBoard(board, cell)) {
            square.item->DropLastDownSquare(seconds);
            board[cell].ClearPiece();
            continue;
        }
        if (const std::optional<Cell> target = DropTarget(board, cell)) {
            moved.emplace_back(square.item)->DropIn(GetSquare(*target), seconds);
            board.SwapPieces(cell, *target);
        }
        if (Spawns(board, cell, production_.usedMaxRow)) {
            moved.emplace_back(GenItem(square))->SimulateDropIn(seconds);
            board[cell] = square.State();
        }
    }
    return moved;
}

}  // namespace lumaloo
