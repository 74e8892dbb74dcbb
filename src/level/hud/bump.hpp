#pragma once

#include "engine/animation/animation.hpp"

namespace lumaloo {

/// Makes a display hop to show that it has changed, if its template gave it an animation.
inline void Bump(const SceneObject& display) {
    if (auto* animation = display.TryGet<Animation>()) animation->Play("HudBump");
}

}  // namespace lumaloo
