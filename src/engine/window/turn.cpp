#include "engine/window/turn.hpp"

#include <algorithm>
#include <cmath>

namespace lumaloo {
namespace {

/// After a stall the game goes on where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.1f;
/// The same in the background, where a turn spans several frames by design.
constexpr float kLongestHiddenTurnSeconds = 1;

}  // namespace

Turn PlanTurn(float elapsedSeconds, bool hidden, bool runInBackground) {
    if (!hidden) return {.stepSeconds = std::min(elapsedSeconds, kLongestFrameSeconds)};
    if (!runInBackground) return {.draws = false};
    const float seconds = std::clamp(elapsedSeconds, 0.0f, kLongestHiddenTurnSeconds);
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kLongestFrameSeconds)));
    return {.steps = steps, .stepSeconds = seconds / static_cast<float>(steps), .draws = false};
}

}  // namespace lumaloo
