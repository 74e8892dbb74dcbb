#include "native/components.hpp"

#include "native/bridge/activity_bridge.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "native/store/share_interface.hpp"
#include "native/store/store_callback.hpp"
#include "native/store/video_points.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterNativeComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<AndroidVantorTools, AndroidVantorPlayer>();
    catalog.Register<NativeCallback, ShareInterface, VideoPointMgr>();
}

}  // namespace lumaloo
