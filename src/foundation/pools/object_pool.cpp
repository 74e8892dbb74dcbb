/*
 * Lends out copies of a prefab and takes them back. Free copies are children of a hidden parent
 * object, while lent ones are listed in poolActive_ together with the routine that limits their
 * lifetime. Create moves a copy from the first place to the second, and Destroy, called by the
 * user or by that routine, moves it back. When no free copy is left, the pool grows.
 */
#include "foundation/pools/object_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

ObjectPool::ObjectPool(Prefab objectPrefab, int capacity, Ref<Component> coroutineEnabler)
    : objectPrefab_(std::move(objectPrefab)),
      coroutineEnabler_(std::move(coroutineEnabler)),
      // Hidden, so that a new copy wakes up only where it is used, and drawing skips the free ones at once.
      poolObjectParent_(Scene::Instance().Root().CreateChild(
          fmt::format("{} Pool(0/{})", objectPrefab_.name, capacity), false)) {
    PrePopulate(capacity);
}

void ObjectPool::PrePopulate(int count) {
    for (int i = 0; i < count; ++i) {
        MakeCopy();
        ++poolItemCount_;
    }
}

SceneObject& ObjectPool::MakeCopy() {
    SceneObject& copy = objectPrefab_.instantiate(*poolObjectParent_);
    copy.SetActive(false);
    return copy;
}

SceneObject& ObjectPool::TakeCopy() {
    const size_t available = poolObjectParent_->ChildCount();
    if (available > 0) return poolObjectParent_->ChildAt(available - 1);
    // Loans whose copy was destroyed elsewhere are dropped here, before the pool grows, so dead
    // entries do not pile up.
    std::erase_if(poolActive_, [](const Loan& loan) { return !loan.copy; });
    return MakeCopy();
}

SceneObject& ObjectPool::Create(Vec2 position, float rotation, Vec2 scale, SceneObject& parent,
                                float lifetimeSeconds) {
    SceneObject& copy = TakeCopy();
    copy.SetParent(parent);
    // Clears what the last loan left behind; done after the values below, it would wipe them.
    copy.ResetTransform();
    copy.position = position;
    copy.rotation = rotation;
    copy.scale = scale;
    // Listed before activation, so that a copy returned by its own wake-up hooks is found by
    // Destroy.
    poolActive_.push_back({copy});
    copy.SetActive(true);
    if (lifetimeSeconds != kForever) {
        // Looked up again, because those hooks may have changed the list or returned the copy;
        // then no timer starts.
        if (Loan* loan = FindLoan(copy)) loan->lifetime = StartLifeTime(copy, lifetimeSeconds);
    }
    return copy;
}

ObjectPool::Loan* ObjectPool::FindLoan(const SceneObject& copy) {
    const auto loan = std::find_if(poolActive_.begin(), poolActive_.end(),
                                   [&](const Loan& other) { return other.copy == &copy; });
    return loan == poolActive_.end() ? nullptr : &*loan;
}

RoutineHandle ObjectPool::StartLifeTime(SceneObject& copy, float seconds) {
    // Without a living enabler the copy is still lent, but with no time limit.
    if (coroutineEnabler_) return coroutineEnabler_->StartRoutine(SetLifeTime(this, copy, seconds));
    Log::Warning("The {} pool needs a lifetime component for limited lifetimes.", objectPrefab_.name);
    return {};
}

// Holds Refs and no plain pointers, since the pool or the copy may be gone when the wait ends.
Task<> ObjectPool::SetLifeTime(Ref<ObjectPool> pool, Ref<SceneObject> copy, float seconds) {
    if (!copy->Visible()) {
        Log::Warning("Object '{}' is trying to set lifetime, but is already inactive.", copy->name);
        co_return;
    }
    if (seconds <= 0) {
        Log::Warning("Trying to set object {} lifetime to less than zero seconds. (Found {})", copy->name,
                     seconds);
    }
    // A negative time counts as zero: -1 logs the warning and waits for 0 seconds.
    co_await Seconds(std::max(seconds, 0.0f));
    if (pool && copy && copy->Visible()) pool->Destroy(*copy);
}

void ObjectPool::Destroy(SceneObject& object) {
    // Emptying the pool has destroyed it in this very frame, while its user still held it.
    if (!object.Parent()) return;
    if (poolActive_.empty()) {
        Log::Warning("Trying to destroy {} but there are no active objects in pool!", object.name);
        return;
    }
    const Loan* loan = FindLoan(object);
    if (!loan) {
        Log::Error("{} instance not found in {} pool.", object.name, objectPrefab_.name);
        return;
    }
    // Otherwise this loan's time limit would end the copy's next one.
    loan->lifetime.Stop();
    // The pointer's distance from data() is the index. Erasing comes before SetActive, whose hooks
    // may change the list and leave `loan` dangling.
    poolActive_.erase(poolActive_.begin() + (loan - poolActive_.data()));
    object.SetActive(false);
    object.SetParent(*poolObjectParent_);
}

void ObjectPool::DestroyAllFromMem() {
    // A copy of the list: as a copy is hidden, its hooks may still return others.
    for (const Loan& loan : std::vector(poolActive_)) {
        if (loan.copy) loan.copy->Destroy();
    }
    poolActive_.clear();
    // The parent itself stays, so the pool can be used again and makes new copies on demand.
    poolObjectParent_->DestroyChildren();
    poolItemCount_ = 0;
}

std::string ObjectPool::ToString() const {
    const auto active = std::count_if(poolActive_.begin(), poolActive_.end(),
                                      [](const Loan& loan) { return loan.copy.Get() != nullptr; });
    return fmt::format("[ {} ObjectPool] Size: {} (Active: {}, Available: {})", objectPrefab_.name,
                       poolItemCount_, active, poolObjectParent_->ChildCount());
}

}  // namespace lumaloo
