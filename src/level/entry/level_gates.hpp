#pragma once

#include "foundation/save/level_record.hpp"

namespace lumaloo {

/// What may stand between the player and a level, in the order in which it is met.
enum class LevelGate {
    /// The gift of the level's group of ten has not been claimed.
    Group,
    Stamina,
    Stars,
    None,
};

/// Throws std::out_of_range for a level without a record.
CopyDataModel& LevelRecord(int level);

LevelGate FirstClosedGate(int level);
/// The player has fewer stars than the level asks for, and has not bought it open.
bool IsShortOfStars(const CopyDataModel& record);

}  // namespace lumaloo
