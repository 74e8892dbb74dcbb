#pragma once

#include "board/rules/plain_board.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class UIEliminateItemView;

/// A cell of the board: a stack of layers, of which the top one gives its type, and at most one piece.
class UISquareView : public Component {
public:
    static constexpr int BORDER_WIDTH = 88;
    static constexpr int BACK_WIDTH = 78;
    static constexpr int SQUARE_WIDTH = 78;
    static constexpr int square_border_depth = 1;
    static constexpr int square_back_depth = 2;
    static constexpr int square_item_down_depth = 10;
    static constexpr int square_item_depth = 20;
    static constexpr int square_item_up_depth = 40;
    static constexpr int square_item_high_depth = 80;
    static constexpr int fly_depth = 100;

    Ref<UIEliminateItemView> item;
};

}  // namespace lumaloo
