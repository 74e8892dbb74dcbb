/*
 * Looks up the board's cells and pieces, runs its long operations as routines and takes it down.
 * The rules work on the copy that `Snapshot` makes, and `PiecesAt` turns the cells they answer
 * with back into pieces. A piece belongs to its square until it leaves at the bottom; from then on
 * only `departing_` knows it, so waiting and clearing must go through both lists.
 */
#include "board/grid/map.hpp"

#include "board/grid/pooled.hpp"
#include "board/rules/moves.hpp"
#include "foundation/level/level_data.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kLastRowTemplate = "Game/LastRow";

// Work and callback form one routine, so stopping it in `MapOver` drops the callback too. An empty
// callback is allowed.
Task<> ThenCall(Task<> work, Map::OnCombinedCallback callback) {
    co_await work;
    if (callback) callback();
}

}  // namespace

std::vector<UISquareView*> Map::GetSquares(int squareId) const {
    std::vector<UISquareView*> found;
    for (const Ref<UISquareView>& square : squares) {
        if (square->tab_id() == squareId) found.push_back(square.Get());
    }
    return found;
}

PlainBoard Map::Snapshot() const {
    PlainBoard board;
    // The copy does not follow later changes: take a new one, or update it by hand as `StartDrops`
    // does.
    for (const Ref<UISquareView>& square : squares) board[square->Place()] = square->State();
    return board;
}

PieceList Map::PiecesAt(const CellList& cells) const {
    PieceList pieces;
    pieces.reserve(cells.size());
    // Keeps the order of the cells and gives null for an empty one, unlike `AllPieces`, which
    // leaves those out.
    for (const Cell cell : cells) pieces.push_back(GetSquare(cell).item);
    return pieces;
}

PieceList Map::AllPieces() const {
    PieceList pieces;
    for (const Ref<UISquareView>& square : squares) {
        if (square->item) pieces.push_back(square->item);
    }
    return pieces;
}

bool Map::IsAllItemIdleOrNone() const {
    const auto atRest = [](const Ref<UIEliminateItemView>& piece) { return !piece || piece->AtRest(); };
    // A piece on its way out at the bottom has yet to be counted, so the move must wait for it too.
    return std::ranges::all_of(departing_, atRest) &&
           std::ranges::all_of(squares,
                               [&](const Ref<UISquareView>& square) { return atRest(square->item); });
}

PieceList Map::FindNextMove(SwipeDirection& direction) const {
    const Hint hint = FindHint(Snapshot());
    direction = hint.direction;
    return PiecesAt(hint.cells);
}

void Map::NoteDeparture(UIEliminateItemView& piece) {
    // A piece destroyed since then reads as null here. Dropping those keeps the list from growing
    // all through the level.
    std::erase(departing_, nullptr);
    departing_.emplace_back(piece);
}

void Map::Run(Task<> work, OnCombinedCallback callback) {
    StartRoutine(ThenCall(std::move(work), std::move(callback)));
}

void Map::MapOver() {
    // Must come first, or a running operation would go on with squares that no longer exist.
    StopRoutines();
    RemoveMap();
}

void Map::RemoveMap() {
    // Each list is emptied before its objects are destroyed, so code called on the way never walks
    // a list of half-removed objects.
    for (const Ref<UIEliminateItemView>& piece : std::exchange(departing_, {})) {
        if (piece) piece->DestroyObj();
    }
    for (const Ref<UISquareView>& square : std::exchange(squares, {})) {
        if (square) square->Destroy();
    }
    tafangPath.clear();
    producedBomNum = 0;
    ClearLastRow();
}

void Map::RefreshLashRow() {
    // Lets a second call replace the markers instead of doubling them.
    ClearLastRow();
    const LevelData& level = LevelData::Instance();
    if (level.mode != CopyMode::ElE || !level.lastRowShow) return;
    for (int col = 0; col < maxCol; ++col) {
        const UISquareView& square = GetSquare(0, col);
        if (square.tab_square().IfwaiKuang() == 0) continue;
        lastRows.emplace_back(TakeWidget(kLastRowTemplate, Object()))->position = square.DownSquarePosition();
    }
}

void Map::ClearLastRow() {
    for (const Ref<SceneObject>& marker : std::exchange(lastRows, {}))
        ReturnWidget(kLastRowTemplate, marker.Get());
}

}  // namespace lumaloo
