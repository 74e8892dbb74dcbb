#pragma once

namespace lumaloo {

class Page;

/// Closes the page and starts the level again, for stamina and diamonds. With too little stamina it
/// says so, and the page stays.
void ReplayLevel(Page& page);

/// Closes the page and goes back to the map.
void LeaveLevel(Page& page, bool allLevelsWon = false);

}  // namespace lumaloo
