#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace lumaloo {

/// Something that the player did, from a window or from a script.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Backspace, Enter, Back };

    Kind kind;
    /// Where the pointer is, from the screen's top left.
    Vec2 pixel{0, 0};
    /// Notches of the wheel; away from the player is positive.
    float notches = 0;
    std::string text;
};

}  // namespace lumaloo
