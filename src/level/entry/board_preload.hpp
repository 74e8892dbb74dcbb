#pragma once

#include <string>

#include "engine/routines/task.hpp"

// What is made ready before a level starts, so that the board never waits for it.
namespace lumaloo {

/// Caches a level's grid and its guide grid, which may be "None".
Task<> LoadMapData(std::string mapName, std::string guideName);
/// Loads the sounds, and starts loading the effects.
void LoadEffectsAndSounds();
/// Fills the board's widget pools, one a frame.
Task<> LoadItemAndSquareWidgets();

}  // namespace lumaloo
