#pragma once

#include "engine/files/xml.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// Makes the objects and components of an expanded template under a parent, and binds their fields and
/// handlers. The root is left inactive. On a FileError nothing is left behind.
SceneObject& BuildTemplate(const XmlElement& root, SceneObject& parent);

}  // namespace lumaloo
