#pragma once

#include <string>

namespace lumaloo {

/// A goal of a level, with the count that it requires or the count collected so far.
struct Mission {
    Mission() = default;
    Mission(int goalId, int count);

    /// True for a goal that asks for nothing.
    bool IsValid() const { return type == -1 || amount <= 0; }

    /// The id of its row in the mission table.
    int type = -1;
    int amount = 0;
    /// Empty when the table has no such row.
    std::string missionName;
};

}  // namespace lumaloo
