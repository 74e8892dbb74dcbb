#pragma once

#include "drive/driver.hpp"

namespace lumaloo {

/// Looking, touching, waiting, preferences and pages.
void AddScreenCommands(Driver& driver);
/// `expect` and `until`.
void AddCheckCommands(Driver& driver);
/// Starting and playing levels, and the level's part of `state`.
void AddBoardCommands(Driver& driver);

inline void AddCommands(Driver& driver) {
    AddScreenCommands(driver);
    AddCheckCommands(driver);
    AddBoardCommands(driver);
}

}  // namespace lumaloo
