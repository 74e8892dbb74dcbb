#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumaloo {

/// Plays the running level at random: good and useless swaps, pairs of specials, every booster, and
/// restarts at any moment. `step` runs one frame. It throws when the board hangs, or comes to rest in a
/// state that it never should. The result is a trace of every board and score that it has seen.
std::string PlayAtRandom(int actions, uint64_t seed, const std::function<void()>& step);

}  // namespace lumaloo
