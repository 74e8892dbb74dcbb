#pragma once

#include <string_view>

#include "engine/scene/scene.hpp"

namespace lumaloo {

/// Makes a new, unpooled copy of a template at its parent's origin; without a parent, on the screen
/// itself. A missing template is a FileError.
class ResourcesManager : public Service<ResourcesManager> {
public:
    static constexpr int kBoxDepth = 3000;

    SceneObject& CreateGameObj(std::string_view path, SceneObject& parent = mainCamera());

    SceneObject& loadWidget(std::string_view name, SceneObject& parent = mainCamera());
    /// Above every page, and off the screen until its own tween brings it in.
    SceneObject& LoadBoxGameObject(std::string_view name);
    SceneObject& LoadWinGameObject(std::string_view name, SceneObject& parent = mainCamera());
    SceneObject& LoadParticleObject(std::string_view name, SceneObject& parent = mainCamera());
    SceneObject& LoadJinengGameObject(std::string_view name, SceneObject& parent);

    /// The object whose space is the screen's.
    static SceneObject& mainCamera() { return Scene::Instance().Root(); }
};

}  // namespace lumaloo
