#include "level/components.hpp"

#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterLevelComponents() {}

}  // namespace lumaloo
