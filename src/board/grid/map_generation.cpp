// How the board is built, filled and reshuffled.

#include "board/cycle/eliminate_logic.hpp"
#include "board/grid/map.hpp"
#include "board/rules/matches.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/effects/tween_handler.hpp"
#include "foundation/level/level_data.hpp"

namespace lumaloo {
namespace {

constexpr int kPiecesPerFrame = 10;
/// A board that has had no move after this many fillings is a cramped one. Further fillings take a
/// frame each and let like colours touch, which makes moves far likelier.
constexpr int kRegularAttempts = 10;
// Ends the search on a layout that never yields a move; the last filling then stands.
constexpr int kMaxAttempts = 100;

}  // namespace

void Map::LoadMap() {
    // A fresh value also drops the kept pieces and counts of the level before. `GenSquares` sets
    // `usedMaxRow` again.
    production_ = {ReadProductionList(Required(LevelData::Instance().currenCopyDetail))};
    StartRoutine(GenSquaresAndEles());
}

void Map::ReGenItems() {
    StartRoutine(GenItems(GenerolItemType::Reset));
}

Task<> Map::GenSquaresAndEles() {
    co_await GenSquares();
    // Has to follow `GenSquares`, which clears the old path through `RemoveMap` and makes the
    // squares that the new one runs over.
    tafangPath = CalculatePath();
    for (const Ref<UISquareView>& square : squares) square->UpdateDir();
    StartRoutine(LevelData::Instance().needGuild ? GenGuideItems() : GenItems(GenerolItemType::New));
}

Task<> Map::GenSquares() {
    RemoveMap();
    // Squares are appended in scan order, which `GetSquare` relies on when it uses a cell's index
    // as the place in the list.
    for (const Cell cell : kAllCells) GenSquare(cell);
    production_.usedMaxRow = FindTopRows(Snapshot());
    co_await NextFrame();
    for (const Ref<UISquareView>& square : squares) square->UpdateSquareAndItemState();
    co_await NextFrame();
    RefreshLashRow();
}

void Map::GenSquare(Cell cell) {
    const int squareId = LevelData::Instance().mapData.at(cell.Index());
    // The flag makes a chequered pattern: row 0, column 0 gives true, column 1 false. `at` throws
    // if the level lists too few cells.
    squares.emplace_back(UISquareView::LoadSquare(cell, squareId, (cell.row + cell.col) % 2 == 0, Object()));
}

Task<> Map::GenItems(GenerolItemType kind) {
    for (CopyElement& slot : production_.canProduceEleList) slot.producedNum = 0;
    // A reshuffle redraws only the pieces for which `baseEle` holds. The others are noted by cell,
    // and `GenItem` puts them back in the same place.
    if (kind == GenerolItemType::Reset) {
        for (const Ref<UIEliminateItemView>& piece : AllPieces()) {
            if (piece->baseEle() || piece->staySquare->State().Place() == LayerPlace::NoPiece) continue;
            production_.savedItemTabId[piece->staySquare->Place().Index()] = piece->tab_id();
        }
    }
    SwipeDirection unused{};
    // Attempts 0 to 9 need a board with a move and without runs. From 10 on, only the lack of a
    // move calls for another filling.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const bool regular = attempt < kRegularAttempts;
        production_.colorRule = regular ? ColorRule::NoLikeNeighbor : ColorRule::NoRun;
        co_await FillBoard(regular);
        co_await NextFrame();
        // The colour rule cannot see the kept pieces that are yet to be put back, so runs may come about.
        if (regular && !FindRuns(Snapshot()).empty()) continue;
        if (!FindNextMove(unused).empty()) break;
    }
    // Needed by every attempt, so cleared only now. Left in place, the ids would come back
    // whenever a later refill reaches those cells.
    production_.savedItemTabId.clear();
    co_await RevealItems();
}

Task<> Map::FillBoard(bool spreadOverFrames) {
    for (const Ref<UIEliminateItemView>& piece : AllPieces()) piece->DestroyObj();
    int made = 0;
    for (const Ref<UISquareView>& square : squares) {
        // Cells are filled in scan order, so the colour rule sees the neighbours already made but
        // not those still to come.
        if (!square->State().CanStayItemIn()) continue;
        // Made at scale 0, so the player never sees a filling that is thrown away; `RevealItems`
        // lets the final one grow.
        GenItem(*square).Object().scale = {0, 0};
        // With all 81 cells filled, this pauses 8 times. Later attempts skip the pauses.
        if (++made % kPiecesPerFrame == 0 && spreadOverFrames) co_await NextFrame();
    }
}

Task<> Map::GenGuideItems() {
    for (const Ref<UISquareView>& square : squares) {
        const int elementId = LevelData::Instance().GetGuildEleId(square->Place().row, square->Place().col);
        // Goes past `GenItem`, so the guide's board has no random pieces and no timer bombs. A
        // cell without an element id stays empty.
        if (elementId != kNoId && square->State().CanStayItemIn()) Produce(*square, elementId);
    }
    co_await RevealItems();
}

Task<> Map::RevealItems() {
    const float seconds = EliminateLogic::Instance().createDeltaTime;
    for (const Ref<UIEliminateItemView>& piece : AllPieces()) {
        TweenHandler::PlayToScale(piece->Object(), {0, 0}, {1, 1}, seconds);
    }
    // Play must not go on before the pieces have their full size, so the end is reported after the
    // wait.
    co_await Seconds(seconds);
    EliminatePlayer::Current().EndGeneMap();
}

UIEliminateItemView& Map::GenItem(UISquareView& square) {
    Random& random = Random::Instance();
    // A kept piece goes before any draw. Otherwise the candidates come from a new snapshot, which
    // includes the piece made just before.
    const auto saved = production_.savedItemTabId.find(square.Place().Index());
    const int elementId = saved != production_.savedItemTabId.end()
                              ? saved->second
                              : random.Pick(Candidates(Snapshot(), square.Place(), production_));
    UIEliminateItemView& piece = Produce(square, elementId);

    const Tab_Copydetail& level = Required(LevelData::Instance().currenCopyDetail);
    // A bomb is drawn only for a piece that can leave its cell. The draw takes in both the bombs
    // on the board now and those made since the board was built.
    if (square.State().CanMoveItemOut() && DrawsTimerBomb(level, GetBomCount(), producedBomNum, random)) {
        piece.AddBomObj();
        ++producedBomNum;
    }
    return piece;
}

UIEliminateItemView& Map::Produce(UISquareView& square, int elementId) {
    const auto slot = std::ranges::find(production_.canProduceEleList, elementId, &CopyElement::id);
    // Elements outside the production list, such as a kept piece may be, are made without being
    // counted.
    if (slot != production_.canProduceEleList.end()) ++slot->producedNum;
    return UIEliminateItemView::Load(square, elementId, Object());
}

int Map::GetBomCount() const {
    return static_cast<int>(std::ranges::count_if(
        squares, [](const Ref<UISquareView>& square) { return square->item && square->item->GetBomObj(); }));
}

}  // namespace lumaloo
