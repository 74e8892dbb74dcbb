/*
 * Places an object in its parent's rectangle: margins come off first, stretching then sets the
 * size, fitting the scale, and the anchor the origin.
 */
#include "engine/scene/layout.hpp"

namespace lumaloo {

Layout::Result Layout::Resolve(const Rect& parentRect, Vec2 size) const {
    Result result{.origin = {0, 0}, .rect = parentRect, .scale = 1};
    if (anchor || stretchX || stretchY || fit) {
        const Rect area = parentRect.Inset(margins);
        const Vec2 room = area.Size();
        Vec2 point = anchor.value_or(Vec2(0.5f, 0.5f));
        if (stretchX) {
            size.x = room.x;
            // Anchoring at the pivot makes the stretched rectangle cover the room: with a width of
            // 100 and a pivot of 0.25, it runs from -25 to 75 around an origin at 25.
            point.x = pivot.x;
        }
        if (stretchY) {
            size.y = room.y;
            point.y = pivot.y;
        }
        if (fit && size.x > 0 && size.y > 0)
            result.scale = std::min({1.0f, room.x / size.x, room.y / size.y});
        result.origin = area.At(point);
    }
    if (size.x != 0 || size.y != 0) result.rect = {-size * pivot, size * (1.0f - pivot)};
    return result;
}

}  // namespace lumaloo
