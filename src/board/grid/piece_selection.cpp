/*
 * Keeps the highlight in step with the selected piece by clearing the old one first; a reset drops
 * the booster and the target before it selects nothing.
 */
#include "board/grid/piece_selection.hpp"

#include "board/grid/piece_view.hpp"
#include "board/ports/booster_bar.hpp"
#include "foundation/audio/sound_effect.hpp"

namespace lumaloo {

void PieceSelection::Select(UIEliminateItemView* piece) {
    if (selectedItemCache) selectedItemCache->OnSelected(false);
    selectedItemCache = piece;
    if (piece) piece->OnSelected(true);
    SoundEffect::Instance().PlaySound(SoundEffect::touch);
}

void PieceSelection::ResetSelect() {
    BoosterBar::Current().DeselectBooster();
    targetItem = nullptr;
    Select(nullptr);
}

}  // namespace lumaloo
