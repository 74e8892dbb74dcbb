#pragma once

#include "drive/driver.hpp"

namespace lumaloo {

/// Looking, touching, waiting, preferences and pages.
void AddScreenCommands(Driver& driver);
/// `expect` and `until`.
void AddCheckCommands(Driver& driver);
/// Starting and playing levels, and the level's part of `state`.
void AddBoardCommands(Driver& driver);
/// `login` and `clipboard`.
void AddLoginCommands(Driver& driver);
/// Watching videos, and making advertisements fail.
void AddAdCommands(Driver& driver);

/// Taps through the agreement, the login and the first pages, up to the bare level map.
void LogInByTaps(Driver& driver);

inline void AddCommands(Driver& driver) {
    AddScreenCommands(driver);
    AddCheckCommands(driver);
    AddLoginCommands(driver);
    AddBoardCommands(driver);
    AddAdCommands(driver);
}

}  // namespace lumaloo
