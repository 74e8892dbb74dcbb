/*
 * Enters the component types of the foundation folder into the one ComponentCatalog, in a single
 * call.
 */
#include "foundation/components.hpp"

#include "foundation/audio/sound_cue.hpp"
#include "foundation/boxes/message_box.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/timing/timer.hpp"
#include "foundation/widgets/camera_texture.hpp"
#include "foundation/widgets/delayed_close.hpp"
#include "foundation/widgets/render_queue.hpp"
#include "foundation/widgets/spinners.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

// SoundEffect::OnCreate registers TimeEventObject as well, so that type can reach the catalog
// twice, in either order, and the catalog has to accept the repeat.
void RegisterFoundationComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<SceneManager, SceneSize, PageManager, Page, MessageBox, PopupTweenTextBox, SoundCue>();
    catalog.Register<TimeEventObject, SetDelayClose, Circle, Rotate, RenderQueueKit, CameraTo2DTexture>();
}

}  // namespace lumaloo
