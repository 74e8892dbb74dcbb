#pragma once

#include "board/grid/square_view.hpp"

namespace lumaloo {

/// A piece on the board.
class UIEliminateItemView : public Component {
public:
    void OnSelected(bool selected);

    /// Empty once the piece has left the board.
    Ref<UISquareView> staySquare;
};

}  // namespace lumaloo
