#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// Something that copies are made of.
struct Prefab {
    std::string name;
    std::function<SceneObject&(SceneObject& parent)> instantiate;
};

/// Keeps the copies of one template for reuse. A returned copy is only hidden: it keeps its state, and
/// Refs to it stay good unless its owner expires them. A copy that is destroyed is forgotten.
class ObjectPool : public Tracked {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    /// Makes `capacity` copies at once. Limited lifetimes are timed on `coroutineEnabler`.
    ObjectPool(Prefab objectPrefab, int capacity, Ref<Component> coroutineEnabler = nullptr);

    void PrePopulate(int count);

    /// The copy that was returned last, or else a new one, shown as the parent's frontmost child.
    SceneObject& Create(Vec2 position, float rotation, Vec2 scale, SceneObject& parent,
                        float lifetimeSeconds = kForever);
    SceneObject& Create(Vec2 position, Vec2 scale, SceneObject& parent, float lifetimeSeconds = kForever) {
        return Create(position, 0, scale, parent, lifetimeSeconds);
    }
    /// Takes a copy back. Anything that is not in use from this pool is logged and left alone.
    void Destroy(SceneObject& object);
    /// Destroys every copy, in use or free.
    void DestroyAllFromMem();

    std::string ToString() const;

private:
    struct Loan {
        Ref<SceneObject> copy;
        RoutineHandle lifetime;
    };

    SceneObject& MakeCopy();
    SceneObject& TakeCopy();
    Loan* FindLoan(const SceneObject& copy);
    RoutineHandle StartLifeTime(SceneObject& copy, float seconds);
    static Task<> SetLifeTime(Ref<ObjectPool> pool, Ref<SceneObject> copy, float seconds);

    Prefab objectPrefab_;
    Ref<Component> coroutineEnabler_;
    /// Its children are the free copies, the one returned last at the end.
    Ref<SceneObject> poolObjectParent_;
    /// The copies that were made in advance.
    unsigned poolItemCount_ = 0;
    std::vector<Loan> poolActive_;
};

}  // namespace lumaloo
