#include "level/components.hpp"

#include "level/hud/components.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterLevelComponents() {
    RegisterHudComponents();
}

}  // namespace lumaloo
