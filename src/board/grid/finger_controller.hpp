#pragma once

#include <optional>

#include "board/rules/cell.hpp"
#include "engine/core/math.hpp"

namespace lumaloo {

/// Reads a drag as a step on the board.
struct FingerController {
    /// None for a drag that is exactly diagonal.
    static SwipeDirection JudgeDragDir(Vec2 drag) {
        if (std::abs(drag.x) > std::abs(drag.y))
            return drag.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
        if (std::abs(drag.y) > std::abs(drag.x))
            return drag.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
        return SwipeDirection::None;
    }

    static std::optional<Cell> GetNearDirSquare(Cell cell, SwipeDirection direction) {
        const Cell next = cell + GetMoveDirectionByDir(direction);
        return next != cell && next.Inside() ? std::optional(next) : std::nullopt;
    }

    static Cell GetMoveDirectionByDir(SwipeDirection direction) { return StepToward(direction); }
};

}  // namespace lumaloo
