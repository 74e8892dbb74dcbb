#pragma once

#include "engine/core/world.hpp"

namespace lumaloo {

class UIEliminateItemView;

/// The one or two pieces that the player has picked for the next move.
class PieceSelection : public Service<PieceSelection> {
public:
    /// Moves the highlight, and plays the touch sound even for none.
    void Select(UIEliminateItemView* piece);
    /// No booster, no target and no selected piece.
    void ResetSelect();

    Ref<UIEliminateItemView> selectedItemCache;
    Ref<UIEliminateItemView> targetItem;
};

}  // namespace lumaloo
