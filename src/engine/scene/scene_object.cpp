/*
 * Maintains the scene tree: ownership of children and components, visibility, lookup by path and
 * placement. Changes to activity or parent go through RefreshVisibility, which first updates the
 * flags of the subtree and then lets the affected components run their hooks. Destroying moves
 * ownership from the parent to the scene, so an object outlives the hooks that destroy it.
 * Placement is computed on demand by walking up to the root, with nothing cached.
 */
#include "engine/scene/scene_object.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

SceneObject& SceneObject::CreateChild(std::string childName, bool active) {
    SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent_ = this;
    child.active_ = active;
    // Set directly, because a new child has no components whose hooks would need to run.
    child.visible_ = active && visible_;
    return child;
}

void SceneObject::Destroy() {
    // Hiding comes first, so that the disabling hooks still find the object in its tree.
    SetActive(false);
    // Checked last, because a hook may have destroyed the object while it was being hidden.
    if (!parent_) return;
    Scene::Instance().destroyedObjects_.push_back(Detach());
    // A hook may have made the object active again; without a parent it now counts as hidden
    // whatever its flag says.
    RefreshVisibility();
}

void SceneObject::DestroyChildren() {
    // A hook of one child may destroy another in this list. The scene still holds that one, and
    // its second Destroy returns early.
    for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::SetParent(SceneObject& parent) {
    if (!parent_) return;
    // Checked before detaching, so a throw leaves the tree as it was.
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be its own ancestor", Path()));
    std::unique_ptr<SceneObject> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    // Hooks run only if visibility differs under the new parent; moving to the front runs none.
    RefreshVisibility();
}

void SceneObject::MoveToFront() {
    if (parent_) SetParent(*parent_);
}

// The object must have a parent. The caller receives the sole ownership.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Moved out before the erase, which would otherwise free this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: if the first "Panel" has no "Title", the search for
        // "Panel/Title" goes on to the next "Panel".
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    if (SceneObject* found = Find(path)) return *found;
    throw MissingError(fmt::format("{} has no child {}", Path(), path));
}

std::string SceneObject::Path() const {
    // The root's name is left out below it: Title in Panel gives "Panel/Title". The root itself,
    // or a destroyed object, gives just its own name.
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshVisibility();
}

// The whole subtree changes state before any hook runs, and every component is created before any is
// enabled, so that a hook finds its neighbours ready and may itself show or hide objects.
void SceneObject::RefreshVisibility() {
    std::vector<Component*> affected;
    SpreadVisibility(affected);
    for (Component* component : affected) component->CreateIfVisible();
    for (Component* component : affected) component->Settle();
}

void SceneObject::SpreadVisibility(std::vector<Component*>& affected) {
    const bool visible = active_ && (parent_ ? parent_->visible_ : this == &Scene::Instance().Root());
    // An unchanged object ends the descent: below an inactive child, nothing changes when the
    // parent is shown or hidden.
    if (visible == visible_) return;
    // Must precede the loop over the children, which read their parent's flag.
    visible_ = visible;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadVisibility(affected);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.OnAttach();
    // On a visible object this creates and enables the component at once; on a hidden one the
    // hooks wait until it is shown.
    attached.Settle();
    return attached;
}

std::vector<Component*> SceneObject::ComponentsInChildren() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components_) into.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(into);
}

void SceneObject::ThrowNoComponent(const char* mangledType) const {
    throw MissingError(fmt::format("{} has no {}", Path(), PlainTypeName(mangledType)));
}

SceneObject::Placement SceneObject::Place(const Rect& parentRect) const {
    const Layout::Result laid = layout.Resolve(parentRect, size);
    Vec2 stretch = scale * laid.scale;
    // A tilt of 60 degrees about the y axis halves the width, since its cosine is 0.5. Beyond 90
    // degrees the cosine is negative and the object appears mirrored.
    if (tilt.x != 0 || tilt.y != 0) stretch *= Vec2(std::cos(Radians(tilt.y)), std::cos(Radians(tilt.x)));
    const Vec2 origin = laid.origin + position + (parent_ ? parent_->contentOffset : Vec2(0, 0));
    const Vec2 right = rotation == 0 ? Vec2(1, 0) : Direction(rotation);
    // The second axis is the first turned a quarter counter-clockwise: at 90 degrees, right is (0,
    // 1) and up is (-1, 0).
    return {{right * stretch.x, Vec2(-right.y, right.x) * stretch.y, origin}, laid.rect};
}

SceneObject::Placement SceneObject::PlaceInWorld() const {
    const Placement outer = parent_ ? parent_->PlaceInWorld() : Placement();
    const Placement inner = Place(outer.rect);
    // The inner transform applies first, taking a local point to the parent's space, and the outer
    // one takes it on to the world.
    return {outer.transform * inner.transform, inner.rect};
}

Rect SceneObject::WorldBounds() const {
    const Placement placement = PlaceInWorld();
    return placement.transform.Bounds(placement.rect);
}

void SceneObject::SetWorldPosition(Vec2 world) {
    const Placement outer = parent_ ? parent_->PlaceInWorld() : Placement();
    // Zeroed so that Place yields just the anchor and scroll offset. If the target is (100, 50) in
    // the parent's space and that offset is (30, 0), the position becomes (70, 50).
    position = {0, 0};
    position = outer.transform.Inverse().Point(world) - Place(outer.rect).transform.origin;
}

void SceneObject::ResetTransform() {
    position = tilt = {0, 0};
    scale = {1, 1};
    rotation = 0;
}

}  // namespace lumaloo
