#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "foundation/pools/object_pool.hpp"

namespace lumaloo {

/// One pool for each template under "Widget/", by its name there ("Game/Score"). Loading a template
/// that is missing or malformed throws a FileError.
class WidgetBufferManager : public Service<WidgetBufferManager> {
public:
    /// Makes `count` more free copies.
    void PreLoadWidget(std::string_view name, int count);

    /// A copy at the parent's origin, upright and at full size.
    SceneObject& loadWidget(std::string_view name, SceneObject& parent);
    /// The same under the scene's root.
    SceneObject& loadWidget(std::string_view name);

    /// Returns a copy to the pool that it came from.
    void DestroyWidgetObj(std::string_view name, SceneObject& object);
    void DestroyWidgetObjs(std::string_view name, const std::vector<Ref<SceneObject>>& objects);
    /// Destroys every copy of every pool, in use or free.
    void ClearObjs();

private:
    ObjectPool& PoolOf(std::string_view name, int copiesToAdd);

    std::map<std::string, ObjectPool, std::less<>> widgetBuffers_;
};

}  // namespace lumaloo
