#pragma once

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

SceneObject& TakeWidget(std::string_view templateName, SceneObject& parent);
/// Stops whatever moves the widget, so that its next life begins at rest. Does nothing for null.
void ReturnWidget(std::string_view templateName, SceneObject* widget);

/// The same for a view that names its template as `kTemplate`.
template <class View>
View& TakePooled(SceneObject& parent) {
    return TakeWidget(View::kTemplate, parent).template Get<View>();
}

/// Every handle to the view reads as empty from now on, and its timeline events are dropped.
template <class View>
void ReturnPooled(View& view) {
    view.ExpireRefs();
    ReturnWidget(View::kTemplate, &view.Object());
}

}  // namespace lumaloo
