#pragma once

namespace lumaloo {

/// What one turn of the main loop does with the time that has passed since the last.
struct Turn {
    /// The world steps this many times, by `stepSeconds` each.
    int steps = 1;
    float stepSeconds = 0;
    bool draws = true;
};

/// A window in view steps once and draws. A hidden or minimised one never draws: its game stands
/// still, unless it runs in the background, when the world steps through the whole time in frames no
/// longer than a shown window's.
Turn PlanTurn(float elapsedSeconds, bool hidden, bool runInBackground);

}  // namespace lumaloo
