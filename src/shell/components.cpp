#include "shell/components.hpp"

#include "shell/main_screen/ui_root.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterShellComponents() {
    ComponentCatalog::Instance().Register<UIController, InfoController>();
}

}  // namespace lumaloo
