/*
 * Draws an atlas frame into the object's rectangle. Draw picks the frame, fits the rectangle, gets
 * the visible part from FilledRegion and then takes one of three ways: a radial fan, a grid of
 * nine cells or a single quad. The grid comes from two Strips, one for each axis, laid over a
 * rectangle and then cropped to the visible part. SetSprite and MakePixelPerfect share
 * ownSizeTaken_, which tells whether the object still has the size that its sprite gave it.
 */
#include "ui/widgets/sprite.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

/// One axis of a sliced sprite: the edges of its three strips, on the screen and in the atlas.
struct Strips {
    /// Cuts the strips off outside a range, moving their texture coordinates with them.
    void Crop(float low, float high) {
        // UvAt has to read the uncropped edges, and the loop overwrites them as it goes.
        const Strips whole = *this;
        for (int i = 0; i < 4; ++i) {
            at[i] = std::clamp(whole.at[i], low, high);
            // Edges 0, 10, 90, 100 with coordinates 0, 0.1, 0.9, 1, cropped to 0..50, become 0,
            // 10, 50, 50 with 0, 0.1, 0.5, 0.5. The last strip is then empty and DrawSliced skips
            // it.
            if (at[i] != whole.at[i]) uv[i] = whole.UvAt(at[i]);
        }
    }

    float UvAt(float position) const {
        for (int i = 0; i < 3; ++i) {
            // Strips without width are passed over, as they would divide by zero. An axis without
            // borders has two of them.
            if (position <= at[i + 1] && at[i] < at[i + 1]) {
                return Lerp(uv[i], uv[i + 1], (position - at[i]) / (at[i + 1] - at[i]));
            }
        }
        return uv[3];
    }

    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Strips StripsOf(const SpriteFrame& frame, const Rect& rect, int axis, bool flipped) {
    const Vec2 borders[] = {{frame.slice.left, frame.slice.right}, {frame.slice.bottom, frame.slice.top}};
    Vec2 border = borders[axis];
    Vec2 uv{frame.uv.min[axis], frame.uv.max[axis]};
    // Mirroring swaps the borders together with the texture's ends. uvPerUnit then changes its
    // sign, so the inner edges still lie inwards from both ends.
    if (flipped) {
        std::swap(border.x, border.y);
        std::swap(uv.x, uv.y);
    }
    // Art that is sliced one way only is scaled the other way, and its ends with it, to stay round.
    const int other = 1 - axis;
    float scale = borders[other] == Vec2(0, 0) ? rect.Size()[other] / frame.size[other] : 1;
    // Keeps the two ends from overlapping in a short rectangle. With borders of 10 and 10, art 20
    // high and a rectangle 30 wide and 40 high, the scale of 2 drops to 1.5, and the ends of 15
    // each fill the width.
    if (border != Vec2(0, 0)) scale = std::min(scale, rect.Size()[axis] / (border.x + border.y));

    const float uvPerUnit = (uv.y - uv.x) / frame.size[axis];
    return {{rect.min[axis], rect.min[axis] + border.x * scale, rect.max[axis] - border.y * scale,
             rect.max[axis]},
            {uv.x, uv.x + border.x * uvPerUnit, uv.y - border.y * uvPerUnit, uv.y}};
}

}  // namespace

void Sprite::Bind(Binder& bind) {
    if (std::string name; bind.Value("sprite", name)) {
        // Looked up once outside Guarded, so that anything thrown for a bound name leaves Bind.
        Atlases::Instance().Frame(name);
        SetSprite(name);
    }
    bind.Value("color", color);
    bind.Choice("blend", blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
    bind.Value("contain", contain);
    bind.Value("flipX", flipX);
    bind.Value("flipY", flipY);
    bind.Choice("fill", fill,
                {{"radial", Fill::Radial},
                 {"horizontal", Fill::Horizontal},
                 {"vertical", Fill::Vertical},
                 {"grow", Fill::Grow}});
    bind.Value("fillAmount", fillAmount);
    bind.Value("fillInverted", fillInverted);
}

void Sprite::SetSprite(std::string_view name) {
    name_ = name;
    frame_ = nullptr;
    if (!name.empty()) Guarded([&] { frame_ = &Atlases::Instance().Frame(name); });
    // Both sizes start at zero, so an object without a size passes this test the first time. Later
    // it passes only while nothing else has changed the size.
    if (Object().size == ownSizeTaken_) MakePixelPerfect();
}

void Sprite::MakePixelPerfect() {
    if (frame_) Object().size = ownSizeTaken_ = frame_->size;
}

void Sprite::Draw(Canvas& canvas) {
    // The art given to ShowInstead needs a named sprite under it: without frame_ it is not drawn
    // either.
    if (!frame_) return;
    const SpriteFrame& frame = instead_ ? *instead_ : *frame_;
    Rect rect = canvas.ObjectRect();
    if (contain) {
        const Vec2 room = rect.Size() / frame.size;
        rect = Rect::Around(rect.Centre(), frame.size * std::min(room.x, room.y));
    }
    const Rect region = FilledRegion();
    if (rect.Empty() || region.Empty()) return;
    const Rect shown{rect.At(region.min), rect.At(region.max)};
    if (!canvas.Begin(*frame.texture, shown, blend)) return;

    const Margins& slice = frame.slice;
    const bool sliced = slice.left + slice.top + slice.right + slice.bottom > 0;
    if (fill == Fill::Radial) {
        DrawRadial(canvas, frame, rect);
    } else if (sliced || flipX || flipY || region != Rect{{0, 0}, {1, 1}}) {
        // Grow lays the strips over the visible part alone, so both ends stay whole. The other
        // fills lay them over the full rectangle and cut: a bar 100 wide and half full loses its
        // right end.
        DrawSliced(canvas, frame, fill == Fill::Grow ? shown : rect, shown);
    } else {
        canvas.Quad(rect, frame.uv, color);
    }
}

Rect Sprite::FilledRegion() const {
    if (fill == Fill::None || fill == Fill::Radial) return drawRegion;
    Rect filled{{0, 0}, {1, 1}};
    const int axis = fill == Fill::Vertical ? 1 : 0;
    if (fillInverted) {
        filled.min[axis] = 1 - Clamp01(fillAmount);
    } else {
        filled.max[axis] = Clamp01(fillAmount);
    }
    // The amount is measured on the whole rectangle, not on drawRegion: 0.75 with a drawRegion of
    // the left half shows just that half.
    return filled.Intersection(drawRegion);
}

void Sprite::DrawSliced(Canvas& canvas, const SpriteFrame& frame, const Rect& rect, const Rect& shown) const {
    Strips x = StripsOf(frame, rect, 0, flipX);
    Strips y = StripsOf(frame, rect, 1, flipY);
    x.Crop(shown.min.x, shown.max.x);
    y.Crop(shown.min.y, shown.max.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            if (cell.Empty()) continue;
            canvas.Quad(cell, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, color);
        }
    }
}

// A fan of up to eight triangles, each from the middle to half a side of the rectangle.
void Sprite::DrawRadial(Canvas& canvas, const SpriteFrame& frame, const Rect& rect) const {
    const auto edgeAt = [this](float degrees) {
        const Vec2 ray = Direction(fillInverted ? 90 + degrees : 90 - degrees);
        // Stretches the ray until its longer part is 0.5, which puts its end on the edge of the
        // unit square. At 45 degrees, not inverted, that is the top right corner (1, 1).
        return ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))) + 0.5f;
    };
    const float sweep = 360 * Clamp01(fillAmount);
    // Steps of 45 degrees put each corner of the rectangle at the end of a triangle, so none is
    // cut off. An amount of 0.3 sweeps 108 degrees in three triangles: 0 to 45, 45 to 90 and 90 to
    // 108.
    for (int start = 0; start < sweep; start += 45) {
        const Vec2 middle{0.5f, 0.5f};
        const Vec2 from = edgeAt(start);
        const Vec2 to = edgeAt(std::min<float>(start + 45, sweep));
        // A quad needs four corners, so the last one is given twice to make a triangle.
        canvas.Quad(Canvas::Corners{rect.At(middle), rect.At(from), rect.At(to), rect.At(to)},
                    {frame.uv.At(middle), frame.uv.At(from), frame.uv.At(to), frame.uv.At(to)}, color);
    }
}

}  // namespace lumaloo
