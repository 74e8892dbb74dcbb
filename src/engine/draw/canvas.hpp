#pragma once

#include <array>

#include "engine/draw/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// What one object draws on, in its own space.
class Canvas {
public:
    using Corners = std::array<Vec2, 4>;

    Canvas(DrawList& list, const Affine& toPixels, const Rect& rect, Color tint, const Rect& clipPixels)
        : list_(list), toPixels_(toPixels), rect_(rect), tint_(tint), clipPixels_(clipPixels) {}

    const Rect& ObjectRect() const { return rect_; }
    const Affine& ToPixels() const { return toPixels_; }
    bool Shows(const Rect& bounds) const { return toPixels_.Bounds(bounds).Overlaps(clipPixels_); }

    /// Starts quads of one texture that stay within `bounds`. False when none of that can be seen; no
    /// quad may follow then.
    bool Begin(Texture& texture, const Rect& bounds, Blend blend = Blend::Normal) {
        const Rect pixels = toPixels_.Bounds(bounds).Intersection(clipPixels_);
        if (pixels.Empty()) return false;
        vertices_ = &list_.Begin(texture, blend, clipPixels_, pixels);
        return true;
    }

    /// A triangle is a quad whose last two corners are the same.
    void Quad(const Corners& corners, const Corners& uvs, Color color) {
        const Rgba rgba = Rgba::From(color * tint_);
        for (int i = 0; i < 4; ++i) vertices_->push_back({toPixels_.Point(corners[i]), rgba, uvs[i]});
    }
    void Quad(const Rect& rect, const Rect& uv, Color color) { Quad(CornersOf(rect), CornersOf(uv), color); }

    static Corners CornersOf(const Rect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

private:
    DrawList& list_;
    Affine toPixels_;
    Rect rect_;
    Color tint_;
    Rect clipPixels_;
    std::vector<Vertex>* vertices_ = nullptr;
};

class Drawable;

/// What an object's live components make of it in the view.
struct Presence {
    Drawable* drawable = nullptr;
    /// Takes the pointer within the object's rectangle.
    Component* touchable = nullptr;
    /// Laid over the object's own scale and tint: a pressed or greyed look.
    float scale = 1;
    Color tint;
    /// What is below the object is sorted by depth among itself, and stays together.
    bool layer = false;
    /// What is below the object shows only within its rectangle.
    bool clips = false;
    /// What is below the object is skipped while its rectangle is out of sight.
    bool culls = false;
    /// The pointer goes through the object and what is below it.
    bool letsInputThrough = false;
};

/// A component that shows something. An object has at most one.
class Drawable : public Component {
public:
    virtual void Draw(Canvas& canvas) = 0;
    /// What it covers, given its object's rectangle.
    virtual Rect Bounds(const Rect& objectRect) { return objectRect; }

    void Present(Presence& presence) override { presence.drawable = this; }
};

}  // namespace lumaloo
