/*
 * Registers the advertisement and the sheet in the component catalogue, where templates look up
 * their components.
 */
#include "device/components.hpp"

#include "device/ads/house_ad.hpp"
#include "device/screen/sheet.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterDeviceComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<HouseAd, PhoneSheet>();
}

}  // namespace lumaloo
