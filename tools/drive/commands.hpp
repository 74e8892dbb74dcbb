#pragma once

#include "drive/driver.hpp"

namespace lumaloo {

/// Looking, touching, waiting, preferences and pages.
void AddScreenCommands(Driver& driver);
/// `expect` and `until`.
void AddCheckCommands(Driver& driver);

inline void AddCommands(Driver& driver) {
    AddScreenCommands(driver);
    AddCheckCommands(driver);
}

}  // namespace lumaloo
