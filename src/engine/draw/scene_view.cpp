/*
 * Flattens the scene tree into entries_, then draws and hit-tests from that list. Visit works down
 * from the root, storing an object before its children and handing them a Context, and CloseLayer
 * sorts by depth at the end of each layer and of the whole. Refresh has to run before Draw or
 * HitTest, which go through the entries in opposite directions.
 */
#include "engine/draw/scene_view.hpp"

#include "engine/core/log.hpp"
#include "engine/draw/rasterizer.hpp"
#include "engine/draw/screen.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {
namespace {

Rect WholePixels(const Rect& r) {
    return {{std::round(r.min.x), std::round(r.min.y)}, {std::round(r.max.x), std::round(r.max.y)}};
}

}  // namespace

void SceneView::Refresh() {
    const Screen& screen = Screen::Instance();
    entries_.clear();
    Visit(Scene::Instance().Root(),
          {.toPixels = screen.WorldToPixels(), .clipPixels = {{0, 0}, screen.PixelSize()}});
    CloseLayer(0, 0);
}

void SceneView::Visit(SceneObject& object, const Context& outer) {
    Presence presence;
    for (const auto& component : object.Components()) {
        if (component->Live()) component->Present(presence);
    }
    SceneObject::Placement placement = object.Place(outer.rect);
    // This scales the children too. The touch rectangle is divided by the same scale: an edge at
    // 50 with scale 0.8 becomes 62.5, which the transform brings back to 50.
    placement.transform.xAxis *= presence.scale;
    placement.transform.yAxis *= presence.scale;

    const int depth = outer.depth + object.depth;
    // Inside a layer depths count from 0 again; the layer's own depth is applied when it closes.
    Context own{.toPixels = outer.toPixels * placement.transform,
                .rect = placement.rect,
                .clipPixels = outer.clipPixels,
                .tint = outer.tint * object.tint * presence.tint,
                .depth = presence.layer ? 0 : depth,
                .takesInput = outer.takesInput && !presence.letsInputThrough};
    // The children go with a culled object, even those that reach outside its rectangle.
    if (presence.culls && !own.toPixels.Bounds(own.rect).Overlaps(own.clipPixels)) return;

    // An index and not an iterator, since entries_ may move its memory while children are added.
    const size_t first = entries_.size();
    Component* touchable = own.takesInput ? presence.touchable : nullptr;
    if (presence.drawable || touchable) {
        // A button that sinks must not slip from under the pointer.
        const Rect touchRect{own.rect.min / presence.scale, own.rect.max / presence.scale};
        entries_.push_back({&object, presence.drawable, touchable, own.toPixels, own.rect, touchRect,
                            own.clipPixels, own.tint, own.depth});
    }
    // Narrowed after the object's own entry was stored, so this clip holds for its descendants
    // alone.
    if (presence.clips)
        own.clipPixels = own.clipPixels.Intersection(WholePixels(own.toPixels.Bounds(own.rect)));
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.ChildAt(i); child.Active()) Visit(child, own);
    }
    if (presence.layer) CloseLayer(first, depth);
}

// Once sorted, a layer's entries all take the layer's own depth, so later stable sorts keep them together.
void SceneView::CloseLayer(size_t first, int depth) {
    const auto begin = entries_.begin() + static_cast<ptrdiff_t>(first);
    const auto behind = [](const Entry& a, const Entry& b) { return a.depth < b.depth; };
    // In a layer of depth 5, entries at 0, -1 and 2 are put in the order -1, 0, 2 and then all
    // become 5. Stability keeps children in front of a parent of equal depth.
    if (!std::is_sorted(begin, entries_.end(), behind)) std::stable_sort(begin, entries_.end(), behind);
    for (auto entry = begin; entry != entries_.end(); ++entry) entry->depth = depth;
}

void SceneView::Draw(DrawList& list) const {
    list.Reset(Screen::Instance().PixelSize());
    for (const Entry& entry : entries_) {
        if (!entry.drawable || entry.tint.a <= 0) continue;
        Canvas canvas(list, entry.toPixels, entry.rect, entry.tint, entry.clipPixels);
        Guarded([&] { entry.drawable->Draw(canvas); });
    }
}

Component* SceneView::HitTest(Vec2 pixel) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        // The bounds are only a first test; the inverse settles it for an object that is turned.
        if (entry->touchable && entry->clipPixels.Contains(pixel) &&
            entry->toPixels.Bounds(entry->touchRect).Contains(pixel) &&
            entry->touchRect.Contains(entry->toPixels.Inverse().Point(pixel))) {
            return entry->touchable;
        }
    }
    return nullptr;
}

Image CaptureScreen() {
    SceneView view;
    DrawList list;
    view.Refresh();
    view.Draw(list);
    Image image;
    Rasterize(list, image);
    return image;
}

}  // namespace lumaloo
