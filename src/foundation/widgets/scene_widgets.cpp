/*
 * Enters the components that templates may name in the shared catalog.
 */
#include "foundation/widgets/scene_widgets.hpp"

#include "foundation/timing/timer.hpp"
#include "foundation/widgets/camera_texture.hpp"
#include "foundation/widgets/delayed_close.hpp"
#include "foundation/widgets/render_queue.hpp"
#include "foundation/widgets/reserve_types.hpp"
#include "foundation/widgets/spinners.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterSceneWidgets() {
    // Of the types kept in reserve only NewBehaviourScript is listed, as the others are not
    // components.
    ComponentCatalog::Instance()
        .Register<CameraTo2DTexture, Circle, NewBehaviourScript, RenderQueueKit, Rotate, SetDelayClose,
                  TimeEventObject>();
}

}  // namespace lumaloo
