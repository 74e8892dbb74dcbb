#include "shell/components.hpp"

#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterShellComponents() {}

}  // namespace lumaloo
