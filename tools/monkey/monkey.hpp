#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumaloo {

/// What the game looked like at one return from a level to the map.
struct MapReturn {
    int input = 0;
    size_t objects = 0;
    /// Of those, the objects of each page that the page manager holds, open or closed, by its name.
    std::map<std::string, size_t> pageObjects;
    /// Bytes that the program holds on the heap, and the pages of memory that it has in use.
    size_t heapBytes = 0;
    size_t residentBytes = 0;
};

struct MonkeyReport {
    int inputs = 0;
    int levelsEntered = 0;
    int distinctLevels = 0;
    int restarts = 0;
    std::vector<std::string> placesSeen;
    std::vector<MapReturn> returns;
    /// The first of each kind of warning that the game logged, with where it came.
    std::vector<std::string> warnings;
    double seconds = 0;
};

/// Plays the whole game at random from a fresh data folder: taps on what can be tapped, taps anywhere,
/// drags and the back key, with the embedded server. It throws, saying where and after which inputs,
/// when an error escapes or a screen leaves no way out.
MonkeyReport PlayWholeGameAtRandom(int inputs, uint64_t seed);
/// Throws when the scene or the heap, back on the map, holds more late in the play than early on.
void CheckGrowth(const MonkeyReport& report);

}  // namespace lumaloo
