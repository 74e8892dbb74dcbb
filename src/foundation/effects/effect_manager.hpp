#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"
#include "foundation/effects/effect_base.hpp"
#include "foundation/pools/object_pool.hpp"

namespace lumaloo {

class EliminatePlayer;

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
    /// Takes what is playing off the screen, for when the timeline that would have done so is emptied.
    void ClearPlaying();
    /// Forgets the prototypes and destroys every effect's objects.
    void DestroyEffect();

    /// The prototype of a row, or null. Never play it: play a copy.
    Effect Find(int rowId) const;
    /// A loaded copy of a row's effect, ready to play; null when the cache has no such row.
    Effect Copy(int rowId) const;

    /// The pool of an effect's objects, made on first use; null when there is no template of that name.
    ObjectPool* CreateGameObjectLib(const std::string& effectName);
    /// Shows an object of the pool beside `start` until `Remove`.
    SceneObject& Show(ObjectPool& lib, const SceneObject& start);
    void Remove(const SceneObject& shown);

private:
    struct Playing {
        Ref<ObjectPool> lib;
        Ref<SceneObject> object;
    };

    bool loadResouceComplete = false;
    EliminatePlayer* m_player = nullptr;
    std::map<int, Effect> m_EffectCacheList;
    std::map<std::string, ObjectPool> m_EffectGameObjectList;
    std::vector<Playing> playing_;
};

}  // namespace lumaloo
