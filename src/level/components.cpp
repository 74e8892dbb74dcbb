#include "level/components.hpp"

#include "level/entry/pre_level_page.hpp"
#include "level/entry/star_gate_page.hpp"
#include "level/hud/components.hpp"
#include "level/map/level_button.hpp"
#include "level/map/level_map.hpp"
#include "level/map/map_art.hpp"
#include "level/map/replay_list.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterLevelComponents() {
    RegisterHudComponents();
    ComponentCatalog::Instance()
        .Register<MapController, MapArt, UICopyItemView, UICopyPosView, CopyAllStarPage, CopyBeforeController,
                  EnoughPage>();
}

}  // namespace lumaloo
