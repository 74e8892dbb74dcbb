#pragma once

#include <vector>

#include "foundation/effects/effect_manager.hpp"

namespace lumaloo {

/// Copies of the effects that an element or square row names for its removal, as far as they are cached.
template <class Row>
std::vector<Effect> RemovalEffects(const Row& row) {
    std::vector<Effect> effects;
    for (int i = 0; i < Row::kParticleCount; ++i) {
        if (Effect effect = EffectManager::Instance().Copy(row.GetParticlebyIndex(i))) {
            effects.push_back(std::move(effect));
        }
    }
    return effects;
}

}  // namespace lumaloo
