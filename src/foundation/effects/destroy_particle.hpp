#pragma once

#include <functional>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// Gives an object a short life: it reports a hit after a while, and destroys the object later.
class DestroyParticle : public Component {
public:
    static DestroyParticle& AddComponent(SceneObject& object, int hitMilliseconds, int destroyMilliseconds);

    std::function<void(SceneObject&)> skillOnhitDelegate;
    std::function<void(SceneObject&)> particleCompleteDelegate;

private:
    void OnDestroy() override;
    Task<> ReportHit();

    /// In milliseconds.
    int m_DestroyTime = 5;
    int m_OnhitTime = 1;
};

}  // namespace lumaloo
