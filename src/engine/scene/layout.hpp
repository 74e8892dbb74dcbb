#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace lumaloo {

/// How an object's rectangle follows its parent's. Points of a rectangle are given as fractions of it:
/// (0, 0) is the bottom left corner and (1, 1) the top right.
struct Layout {
    struct Result {
        /// Where the object's position counts from, in the parent's space.
        Vec2 origin;
        /// The object's rectangle in its own space.
        Rect rect;
        float scale;
    };

    /// An object without a size passes its parent's rectangle on to its children.
    Result Resolve(const Rect& parentRect, Vec2 size) const;

    /// The point of its own rectangle that lies at the object's position.
    Vec2 pivot{0.5f, 0.5f};
    /// The point of the parent's rectangle that the position counts from; none means its origin.
    std::optional<Vec2> anchor;
    /// Taken off the parent's rectangle before anchoring, stretching or fitting.
    Margins margins;
    bool stretchX = false;
    bool stretchY = false;
    /// Scales the object down where it would not fit its parent's rectangle.
    bool fit = false;
};

}  // namespace lumaloo
