/*
 * Creates objects from templates, with one loader for each folder. CreateGameObj does the shared
 * work and resets the transform, so the loaders set position and depth only after it returns.
 */
#include "foundation/pools/resources_manager.hpp"

#include "foundation/pages/page_manager.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {
namespace {

constexpr Vec2 kBoxStart{2000, 0};
constexpr int kWindowBaseDepth = 10;

// Nothing is put between the two parts, so the folder must end in '/'.
std::string PathOf(std::string_view folder, std::string_view name) {
    return std::string(folder).append(name);
}

}  // namespace

SceneObject& ResourcesManager::CreateGameObj(std::string_view path, SceneObject& parent) {
    SceneObject& object = Template::Load(path).Instantiate(parent);
    object.ResetTransform();
    return object;
}

SceneObject& ResourcesManager::loadWidget(std::string_view name, SceneObject& parent) {
    return CreateGameObj(PathOf("Widget/", name), parent);
}

SceneObject& ResourcesManager::LoadBoxGameObject(std::string_view name) {
    SceneObject& box = CreateGameObj(PathOf("Windows/PopUp/", name));
    // The box is left at x 2000; bringing it into place is up to the caller.
    box.position = kBoxStart;
    box.depth = kBoxDepth;
    return box;
}

SceneObject& ResourcesManager::LoadWinGameObject(std::string_view name, SceneObject& parent) {
    SceneObject& window = CreateGameObj(PathOf("Windows/", name), parent);
    // Worked out once, at loading: with 3 pages in memory the window gets depth 13, and pages
    // loaded later do not raise it.
    window.depth = static_cast<int>(PageManager::Instance().MemoryPages().size()) + kWindowBaseDepth;
    return window;
}

SceneObject& ResourcesManager::LoadParticleObject(std::string_view name, SceneObject& parent) {
    return CreateGameObj(PathOf("Particles/", name), parent);
}

SceneObject& ResourcesManager::LoadJinengGameObject(std::string_view name, SceneObject& parent) {
    return CreateGameObj(PathOf("jineng/", name), parent);
}

}  // namespace lumaloo
