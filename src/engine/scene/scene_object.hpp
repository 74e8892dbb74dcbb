#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layout.hpp"

namespace lumaloo {

/// A named place in the scene tree. It owns its children and its components, which give it its look
/// and behaviour. World space is in design units, with its origin in the middle of the screen.
class SceneObject final : public Tracked {
public:
    /// An object's transform and rectangle, as its parent's rectangle makes them.
    struct Placement {
        Affine transform;
        Rect rect;
    };

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    SceneObject& CreateChild(std::string childName, bool active = true);
    /// Hides the object and takes it out of the tree now; it is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    /// Null for the scene's root and for a destroyed object.
    SceneObject* Parent() const { return parent_; }
    /// Makes the object the parent's last child, and so its frontmost. The local transform is kept.
    void SetParent(SceneObject& parent);
    void MoveToFront();
    /// A copy of the list, so the children may be changed while it is walked.
    std::vector<SceneObject*> Children() const;
    size_t ChildCount() const { return children_.size(); }
    SceneObject& ChildAt(size_t index) const { return *children_.at(index); }
    /// The descendant at a path such as "Panel/Title", visible or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// Like Find, but throws a MissingError.
    SceneObject& Child(std::string_view path) const;
    /// The names from below the scene's root down to this object.
    std::string Path() const;
    bool IsWithin(const SceneObject& ancestor) const;

    bool Active() const { return active_; }
    void SetActive(bool active);
    /// Active, and so are all its ancestors.
    bool Visible() const { return visible_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component of a kind, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->removed_) return found;
        }
        return nullptr;
    }
    /// Like TryGet, but throws a MissingError.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        ThrowNoComponent(typeid(T).name());
    }
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    /// Every component of a kind on this object and below it, visible or not, in tree order.
    template <class T>
    std::vector<T*> AllInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* FirstInChildren() const {
        const std::vector<T*> found = AllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The nearest component of a kind on this object or above it, or null.
    template <class T>
    T* FirstInParents() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->FirstInParents<T>();
    }

    /// From this object's space to its parent's.
    Placement Place(const Rect& parentRect) const;
    /// From this object's space to world space.
    Placement PlaceInWorld() const;
    Rect LocalRect() const { return PlaceInWorld().rect; }
    Rect WorldBounds() const;
    Vec2 ToWorld(Vec2 local) const { return PlaceInWorld().transform.Point(local); }
    Vec2 ToLocal(Vec2 world) const { return PlaceInWorld().transform.Inverse().Point(world); }
    Vec2 WorldPosition() const { return PlaceInWorld().transform.origin; }
    void SetWorldPosition(Vec2 world);
    /// At the parent's origin, at full size and upright.
    void ResetTransform();

    std::string name;
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Degrees about the x and y axes. Seen flat, a turning object narrows like a spinning coin.
    Vec2 tilt{0, 0};
    Vec2 size{0, 0};
    Layout layout;
    /// Moves all children without touching their positions, as a scroll view does.
    Vec2 contentOffset{0, 0};
    /// Multiplies the colour of the object and of everything below it; its alpha fades them.
    Color tint;
    /// Added to the parent's. Within a layer, greater depth is drawn later; equal depths go in tree order.
    int depth = 0;

private:
    friend class Scene;

    void RefreshVisibility();
    void SpreadVisibility(std::vector<Component*>& affected);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentsInChildren() const;
    void CollectComponents(std::vector<Component*>& into) const;
    [[noreturn]] void ThrowNoComponent(const char* mangledType) const;

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool visible_ = false;
};

}  // namespace lumaloo
