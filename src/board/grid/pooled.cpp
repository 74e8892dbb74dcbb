/*
 * Passes widgets to and from one shared buffer manager by template name, and puts a returning
 * widget's motion components to sleep before it goes back.
 */
#include "board/grid/pooled.hpp"

#include "foundation/effects/item_lerp_move.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {

SceneObject& TakeWidget(std::string_view templateName, SceneObject& parent) {
    return WidgetBufferManager::Instance().loadWidget(templateName, parent);
}

void ReturnWidget(std::string_view templateName, SceneObject* widget) {
    if (!widget) return;
    for (const auto& component : widget->Components()) {
        if (dynamic_cast<Tween*>(component.get()) || dynamic_cast<ItemLerpMove*>(component.get())) {
            // Disabled rather than removed, so the component list stays intact during the loop.
            component->SetEnabled(false);
        }
    }
    WidgetBufferManager::Instance().DestroyWidgetObj(templateName, *widget);
}

}  // namespace lumaloo
