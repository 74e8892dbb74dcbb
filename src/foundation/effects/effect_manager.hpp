#pragma once

#include <map>
#include <string>

#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"
#include "foundation/effects/effect_base.hpp"

namespace lumaloo {

class EliminatePlayer;
class Template;

/// The prototypes of a level's effects, one for each row of the particle-animation table.
class EffectManager : public Service<EffectManager> {
public:
    /// The rows of the spark that flies to a piece and of the whirl that pulls pieces in.
    static constexpr int kFlyEffectId = 6;
    static constexpr int kSpinEffectId = 7;

    bool Init(EliminatePlayer& player);

    void CreateEffectCache();
    /// Loads the prototypes' templates, one a frame.
    Task<> LoadResources();
    bool LoadResouceCompleted() const { return loadResouceComplete; }
    /// Forgets the prototypes and their templates, and takes what is still playing off the screen.
    void DestroyEffect();

    /// The prototype of a row, or null. Never play it: play a copy.
    Effect Find(int rowId) const;
    /// A loaded copy of a row's effect, ready to play; null when the cache has no such row.
    Effect Copy(int rowId) const;

    /// The template of an effect, loaded on first use; null when there is none of that name.
    std::shared_ptr<const Template> CreateGameObjectLib(const std::string& effectName);

private:
    bool loadResouceComplete = false;
    EliminatePlayer* m_player = nullptr;
    std::map<int, Effect> m_EffectCacheList;
    std::map<std::string, std::shared_ptr<const Template>> m_EffectGameObjectList;
};

}  // namespace lumaloo
