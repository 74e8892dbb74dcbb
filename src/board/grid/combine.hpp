#pragma once

#include <utility>

#include "board/grid/piece_view.hpp"

namespace lumaloo {

/// Pieces that go together, and the pivots that turn into another element instead. Every removal on
/// the board is one of these.
struct Combine {
    void AddChangedToOtherItem(UIEliminateItemView& pivot, int elementId) {
        changedToOtherItems.emplace_back(pivot, elementId);
    }
    /// Changes the pivots in order, then removes the pieces from the last to the first.
    void CombineItems();

    PieceList items;
    std::vector<std::pair<Ref<UIEliminateItemView>, int>> changedToOtherItems;
};

}  // namespace lumaloo
