/*
 * Registers the board's component classes with the shared catalog in one call; templates can name
 * a class once it is listed.
 */
#include "board/components.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/grid/hit_point_bar.hpp"
#include "board/grid/layer_view.hpp"
#include "board/grid/map.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterBoardComponents() {
    ComponentCatalog::Instance()
        .Register<EliminateLogic, HitPointBar, LayerView, Map, UIEliminateItemView, UISquareView>();
}

}  // namespace lumaloo
