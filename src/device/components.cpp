#include "device/components.hpp"

#include "device/screen/sheet.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterDeviceComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<PhoneSheet>();
}

}  // namespace lumaloo
