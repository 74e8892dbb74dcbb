#pragma once

#include <optional>
#include <set>

#include "board/rules/plain_board.hpp"

namespace lumaloo {

/// What the bot is after, besides points.
struct BotAims {
    /// The goals that still want collecting.
    std::set<int> goals;
    /// Layers worth hitting although no goal counts them: enemies, and what bars the hero's path.
    std::set<int> obstacles;
    CellList timerBombs;
};

struct BotMove {
    Cell from;
    Cell to;
};

/// The swap that a sensible player would make: it weighs what each move removes, breaks and makes,
/// without guessing at what falls in afterwards. Nothing on a dead board. The same input gives the same
/// move, and no random number is drawn.
std::optional<BotMove> ChooseMove(const PlainBoard& board, const BotAims& aims);

}  // namespace lumaloo
