/*
 * Keeps one object pool for each widget name and hands out copies from it. Loading and preloading
 * both go through PoolOf, which builds a pool on the first use of its name. The destroy methods
 * only look a pool up, so a copy must be given back under the name it was loaded with.
 */
#include "foundation/pools/widget_pools.hpp"

#include "engine/core/log.hpp"
#include "engine/core/string_map.hpp"
#include "engine/scene/scene.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {

ObjectPool& WidgetBufferManager::PoolOf(std::string_view name, int copiesToAdd) {
    if (ObjectPool* pool = FindIn(widgetBuffers_, name)) {
        pool->PrePopulate(copiesToAdd);
        return *pool;
    }
    // Loaded before the map is touched, so a template that throws leaves no entry behind. The
    // prefab holds a pointer to the template, which must therefore outlive the pool.
    const Template& widget = Template::Load(fmt::format("Widget/{}", name));
    Prefab prefab{widget.Name(), std::bind_front(&Template::InstantiateHidden, &widget)};
    // A std::map never moves its entries, so the returned reference stays good when more pools are
    // added.
    return widgetBuffers_.try_emplace(std::string(name), std::move(prefab), copiesToAdd).first->second;
}

void WidgetBufferManager::PreLoadWidget(std::string_view name, int count) {
    PoolOf(name, count);
}

SceneObject& WidgetBufferManager::loadWidget(std::string_view name, SceneObject& parent) {
    return PoolOf(name, 0).Create({0, 0}, {1, 1}, parent);
}

SceneObject& WidgetBufferManager::loadWidget(std::string_view name) {
    return loadWidget(name, Scene::Instance().Root());
}

void WidgetBufferManager::DestroyWidgetObj(std::string_view name, SceneObject& object) {
    if (ObjectPool* pool = FindIn(widgetBuffers_, name)) {
        pool->Destroy(object);
    } else {
        Log::Error("obj destroy error");
    }
}

void WidgetBufferManager::DestroyWidgetObjs(std::string_view name,
                                            const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) DestroyWidgetObj(name, *object);
    }
}

void WidgetBufferManager::ClearObjs() {
    // The emptied pools stay in the map, so the next load by the same name does not load the
    // template again.
    for (auto& [name, pool] : widgetBuffers_) pool.DestroyAllFromMem();
}

}  // namespace lumaloo
