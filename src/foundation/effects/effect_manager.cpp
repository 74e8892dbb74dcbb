/*
 * Keeps one prototype effect for each table row, one object pool for each effect name, and a list
 * of the pooled objects now on screen. `CreateEffectCache` must come before `LoadResources`, which
 * has each prototype fetch its pool through `CreateGameObjectLib`. Players get copies from `Copy`;
 * a copy that plays comes back here, to `Show` for its object and later to `Remove`.
 */
#include "foundation/effects/effect_manager.hpp"

#include "engine/routines/wait.hpp"
#include "foundation/effects/effect_particle.hpp"
#include "foundation/tables/table_manager.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {
namespace {

/// Made while a level loads, so that ordinary moves build no objects.
constexpr int kSpareCopies = 6;

}  // namespace

bool EffectManager::Init(EliminatePlayer& player) {
    m_player = &player;
    return true;
}

void EffectManager::CreateEffectCache() {
    for (const auto& [id, row] : TableManager::GetParticleAnimation()) {
        const auto effect = std::make_shared<EffectParticle>(nullptr, row.EffectParticle());
        // The table gives all three times from one common zero, while a playing effect counts the
        // last two from its own start. Times of 0.2, 0.7 and 1.0 become a delay of 0.2, a duration
        // of 0.5 and a removal after 0.8.
        effect->delayStartTime = row.StartSpark();
        effect->durationTime = row.EndSpark() - row.StartSpark();
        effect->delaydestroyTime = row.DestroySpark() - row.StartSpark();
        m_EffectCacheList[id] = effect;
    }
}

Task<> EffectManager::LoadResources() {
    loadResouceComplete = false;
    // A copy, because the level may be left between two frames.
    for (const auto& [id, effect] : std::map(m_EffectCacheList)) {
        effect->LoadResource();
        co_await NextFrame();
    }
    loadResouceComplete = true;
}

void EffectManager::ClearPlaying() {
    // The list is emptied first, so a `Remove` that comes later for one of these objects finds no
    // entry and does nothing.
    for (const auto& [lib, object] : std::exchange(playing_, {})) {
        if (lib && object) lib->Destroy(*object);
    }
}

void EffectManager::DestroyEffect() {
    // No object is destroyed one by one here, because the pools below destroy theirs. The pools
    // themselves stay in the map, so pointers to them hold.
    playing_.clear();
    m_EffectCacheList.clear();
    for (auto& [name, lib] : m_EffectGameObjectList) lib.DestroyAllFromMem();
}

Effect EffectManager::Find(int rowId) const {
    const auto found = m_EffectCacheList.find(rowId);
    return found == m_EffectCacheList.end() ? nullptr : found->second;
}

Effect EffectManager::Copy(int rowId) const {
    const Effect prototype = Find(rowId);
    if (!prototype) return nullptr;
    Effect copy = prototype->Duplicate();
    copy->LoadResource();
    return copy;
}

ObjectPool* EffectManager::CreateGameObjectLib(const std::string& effectName) {
    const auto known = m_EffectGameObjectList.find(effectName);
    // Map entries do not move when others are added, so callers may keep this pointer.
    if (known != m_EffectGameObjectList.end()) return &known->second;

    const std::string path = "EffectParticle/" + effectName;
    if (!Template::Exists(path)) return nullptr;
    const Prefab prefab{effectName, [&source = Template::Load(path)](SceneObject& parent) -> SceneObject& {
                            return source.InstantiateHidden(parent);
                        }};
    return &m_EffectGameObjectList.try_emplace(effectName, prefab, kSpareCopies).first->second;
}

SceneObject& EffectManager::Show(ObjectPool& lib, const SceneObject& start) {
    // `start.position` is relative to its parent, so the new object needs the same parent. `start`
    // must have one.
    SceneObject& shown = lib.Create(start.position, {1, 1}, *start.Parent());
    playing_.push_back({lib, shown});
    return shown;
}

void EffectManager::Remove(const SceneObject& shown) {
    const auto entry = std::find_if(playing_.begin(), playing_.end(),
                                    [&](const Playing& playing) { return playing.object == &shown; });
    // The list may have been emptied by `ClearPlaying` or `DestroyEffect` before the effect's
    // removal time came.
    if (entry == playing_.end()) return;
    const Playing ended = std::move(*entry);
    playing_.erase(entry);
    ended.lib->Destroy(*ended.object);
}

}  // namespace lumaloo
