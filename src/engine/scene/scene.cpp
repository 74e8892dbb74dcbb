/*
 * Runs the components' hooks phase by phase. A component that goes live waits for its first frame
 * and then joins the frame list, remembering its index there. Leaving only empties the slot, and
 * RunFrame closes the gaps after its walk. Destroyed objects and removed components stay allocated
 * in queues until BuryDestroyed, so pointers held during the other phases outlast the hooks.
 */
#include "engine/scene/scene.hpp"

#include "engine/core/log.hpp"
#include "engine/routines/scheduler.hpp"

namespace lumaloo {
namespace {

size_t CountBelow(const SceneObject& object) {
    size_t count = object.ChildCount();
    for (const SceneObject* child : object.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

Scene::Scene() {
    // The root has no parent to take visibility from, and children made under a hidden root would
    // start hidden.
    root_.visible_ = true;
    root_.size = kDesignSize;
}

size_t Scene::ObjectCount() const {
    return CountBelow(root_);
}

void Scene::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    for (Component* component : root_.ComponentsInChildren()) {
        if (component->live_) Guarded([&] { component->OnBackground(inBackground); });
    }
}

void Scene::AnnounceQuit() {
    for (Component* component : root_.ComponentsInChildren()) {
        if (component->live_) Guarded([&] { component->OnQuit(); });
    }
}

void Scene::Enlist(Component& component) {
    if (!component.hadFirstFrame_) {
        awaitingFirstFrame_.emplace_back(component);
    } else if (component.wantsFrames_ && component.frameListIndex_ == Component::kNotListed) {
        component.frameListIndex_ = frameList_.size();
        frameList_.push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    const size_t index = std::exchange(component.frameListIndex_, Component::kNotListed);
    // Erasing here would shift the other indices and upset a RunFrame walk in progress.
    if (index != Component::kNotListed) frameList_[index] = nullptr;
}

void Scene::RunFirstFrames() {
    while (!awaitingFirstFrame_.empty()) {
        // Taking the list leaves the member free for hooks to add to; the outer loop runs those
        // additions in the same phase.
        for (const Ref<Component>& ref : std::exchange(awaitingFirstFrame_, {})) {
            Component* component = ref.Get();
            // The flag is set only for a live component, so one hidden meanwhile is enlisted again
            // when it next goes live. The flag also drops duplicate entries.
            if (!component || !component->live_ || std::exchange(component->hadFirstFrame_, true)) continue;
            Enlist(*component);
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void Scene::RunFrame(float deltaSeconds) {
    // A component that a hook enables joins at the end, and waits for the next frame.
    for (size_t i = 0, count = frameList_.size(); i < count; ++i) {
        Component* component = frameList_[i];
        if (!component) continue;
        Guarded([&] { component->OnFrame(deltaSeconds); });
        if (!component->wantsFrames_) Delist(*component);
    }
    if (std::erase(frameList_, nullptr) == 0) return;
    // Closing gaps moves entries: in A, null, B the index of B goes from 2 to 1.
    for (size_t i = 0; i < frameList_.size(); ++i) frameList_[i]->frameListIndex_ = i;
}

void Scene::BuryDestroyed() {
    // The hooks may destroy more.
    while (!destroyedObjects_.empty() || !removedComponents_.empty()) {
        for (const Ref<Component>& ref : std::exchange(removedComponents_, {})) {
            Component* component = ref.Get();
            if (!component) continue;
            Bury({component});
            std::erase_if(component->Object().components_,
                          [&](const auto& c) { return c.get() == component; });
        }
        // The exchanged list lives until the loop ends, so every object of the batch still exists
        // while the hooks of the others run.
        for (const auto& object : std::exchange(destroyedObjects_, {})) Bury(object->ComponentsInChildren());
    }
}

void Scene::Bury(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->created_) Guarded([&] { component->OnDestroy(); });
    }
    // Handles end only after all the OnDestroy hooks, which can therefore still reach one
    // another's components.
    for (Component* component : components) component->Retire();
    Scheduler::Instance().StopOrphans();
}

void Scene::Clear() {
    root_.SetActive(false);
    for (const auto& component : root_.components_) component->Remove();
    // The body runs at least once, to bury the root's own components, and again if an OnDestroy
    // hook has added children to the root.
    do {
        root_.DestroyChildren();
        BuryDestroyed();
    } while (root_.ChildCount() > 0);
}

}  // namespace lumaloo
