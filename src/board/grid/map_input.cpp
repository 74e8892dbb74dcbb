// How a press or a drag becomes a selection, a swap or the use of a booster.

#include "board/grid/finger_controller.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "engine/core/log.hpp"

namespace lumaloo {
namespace {

void PutBoosterAway(BoosterBar& bar) {
    bar.DeselectBooster();
    bar.UpdateEquipNumUI();
}

// The two line boosters report UsedCompleted before they act and then fall through to UseOnPiece;
// the other three go straight there. An effect outside these five is only logged, yet the booster
// is still deselected.
void UseBooster(BoosterBar& bar, EquipEffectType effect, UIEliminateItemView& piece) {
    switch (effect) {
        case EquipEffectType::BombRow:
        case EquipEffectType::BombCol: bar.UsedCompleted(); [[fallthrough]];
        case EquipEffectType::Hammer:
        case EquipEffectType::BomEffect:
        case EquipEffectType::Bomb_SameCor: bar.UseOnPiece(effect, piece); break;
        default: Log::Error("meifa shiyong daoju");
    }
    PutBoosterAway(bar);
}

// With Exchange, both pieces go to the booster bar and no target is set. Otherwise the move is
// only recorded, in the first piece's targetSquare and in the selection's targetItem; nothing
// moves here.
void ChooseSecondPiece(UIEliminateItemView& selected, UIEliminateItemView& second) {
    BoosterBar& bar = BoosterBar::Current();
    if (bar.SelectedEffect() == EquipEffectType::Exchange) {
        bar.UseExchangeEle(selected, second);
        return PutBoosterAway(bar);
    }
    selected.targetSquare = second.staySquare;
    PieceSelection::Instance().targetItem = second;
}

// A selected piece can lose its cell while it stays selected, so both are tested before callers
// read its place.
UIEliminateItemView* SelectedOnBoard() {
    UIEliminateItemView* selected = PieceSelection::Instance().selectedItemCache.Get();
    return selected && selected->staySquare ? selected : nullptr;
}

}  // namespace

void Map::PressOnItem(UIEliminateItemView& piece) {
    if (!piece.staySquare) return;
    const CellState state = piece.staySquare->State();
    BoosterBar& bar = BoosterBar::Current();
    if (const std::optional<EquipEffectType> effect = bar.SelectedEffect()) {
        if (!state.CanEliminateByEquipAffect()) return;
        // Exchange needs two pieces, so it goes on to the move check and the selection below like
        // an ordinary press.
        if (*effect != EquipEffectType::Exchange) return UseBooster(bar, *effect, piece);
    }
    if (!state.CanMoveItemOut()) return;

    UIEliminateItemView* selected = SelectedOnBoard();
    // Pressing the selected piece again gives distance 0 and a far piece gives more than 1; both
    // simply select the pressed piece.
    if (selected && Distance(selected->staySquare->Place(), piece.staySquare->Place()) == 1) {
        ChooseSecondPiece(*selected, piece);
    } else {
        PieceSelection::Instance().Select(&piece);
    }
}

void Map::DragOnItem(Vec2 drag) {
    const SwipeDirection direction = FingerController::JudgeDragDir(drag);
    if (direction == SwipeDirection::None) return Log::Error("dri err");
    UIEliminateItemView* selected = SelectedOnBoard();
    if (!selected) return;
    const std::optional<Cell> next =
        FingerController::GetNearDirSquare(selected->staySquare->Place(), direction);
    // The neighbour's item is dereferenced on the strength of CanMoveItemOut, so that check has to
    // come first.
    if (next && GetSquare(*next).State().CanMoveItemOut())
        ChooseSecondPiece(*selected, *GetSquare(*next).item);
}

}  // namespace lumaloo
