#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// The tree of scene objects, and the caller of their components' hooks.
class Scene : public Service<Scene> {
public:
    /// The screen that everything is designed for, and the root's size until a window says otherwise.
    static constexpr Vec2 kDesignSize{750, 1334};

    Scene();

    /// Its rectangle is the screen.
    SceneObject& Root() { return root_; }
    size_t ObjectCount() const;

    void SetInBackground(bool inBackground);
    /// While on, the game goes on behind a hidden or minimised window: the world steps on in a few turns
    /// a second, with nothing drawn. While off, its time stands still there.
    bool runInBackground = false;

    // The phases of a frame and of shutting down, which the world calls.
    void RunFirstFrames();
    void RunFrame(float deltaSeconds);
    void BuryDestroyed();
    void AnnounceQuit();
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void Delist(Component& component);
    static void Bury(const std::vector<Component*>& components);

    SceneObject root_{"Scene"};
    /// The live components that have a per-frame hook, with gaps where one has left.
    std::vector<Component*> frameList_;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::vector<std::unique_ptr<SceneObject>> destroyedObjects_;
    std::vector<Ref<Component>> removedComponents_;
    bool inBackground_ = false;
};

/// The base of a component of which the scene has one. It is the instance from the moment it is made,
/// visible or not, until it is destroyed or another is made.
template <class T, class Base = Component>
class SoleComponent : public Base {
public:
    /// Throws a MissingError when the scene has none.
    static T& Instance() {
        if (T* found = Find()) return *found;
        ThrowMissing(typeid(T).name());
    }
    static T* Find() { return static_cast<T*>(Provided<SoleComponent>::Find()); }
    /// The instance; when there is none, a new one on a new object of the given name.
    static T& FindOrCreate(std::string objectName) {
        T* found = Find();
        return found ? *found : Scene::Instance().Root().CreateChild(std::move(objectName)).template Add<T>();
    }

private:
    SoleComponent() { Provided<SoleComponent>::Lend(*this); }
    friend T;
};

}  // namespace lumaloo
