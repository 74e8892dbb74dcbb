#pragma once

#include <string>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// A booster at work on the board: a pooled widget that plays its tweens and then goes back.
class EquipUseEffect : public Component {
public:
    void PlayEffect(std::string poolName);
    /// Goes back to its pool now.
    void Finish();

    void Bind(Binder& bind) override;

    /// Seconds until it strikes.
    float effectDuration = 0;

private:
    /// Seconds until it goes back.
    float destroyDuration = 0;
    /// The path of a template that plays along with it, if any.
    std::string particle;
    Ref<SceneObject> particleInst;
    /// Heard as it strikes.
    std::string sound_;
    std::string poolName_;
};

}  // namespace lumaloo
