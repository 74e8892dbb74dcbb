#include "net/components.hpp"

#include "net/game_server/socket/socket_controller.hpp"
#include "net/geolocation/ip_location.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterNetComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<SocketController, IpLocationFetcher>();
}

}  // namespace lumaloo
