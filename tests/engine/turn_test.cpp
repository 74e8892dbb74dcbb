/*
 * Checks, case by case, how the time since the last turn is divided into world steps and whether
 * the turn draws.
 */
#include "engine/window/turn.hpp"

#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace lumaloo {
namespace {

TEST(Turn, AShownWindowDrawsAndAHiddenOneStandsStillUnlessItRunsInTheBackground) {
    struct Case {
        float elapsedSeconds;
        bool hidden;
        bool runInBackground;
        int steps;
        float stepSeconds;
        bool draws;
    };
    for (const Case& c : {
             // No step is longer than 0.1 seconds. A shown window takes one step and drops the
             // rest, while a hidden one that runs in the background splits the time: 0.27 becomes
             // 3 steps of 0.09. It takes 10 steps for 30 seconds, so 29 of them are dropped.
             Case{0.016f, false, false, 1, 0.016f, true},
             {0.016f, false, true, 1, 0.016f, true},
             {3, false, true, 1, 0.1f, true},  // a stall is not made up for
             {0.27f, true, false, 1, 0, false},
             {0.27f, true, true, 3, 0.09f, false},
             {0.05f, true, true, 1, 0.05f, false},
             {0, true, true, 1, 0, false},
             {30, true, true, 10, 0.1f, false},  // nor is a long one in the background
         }) {
        const Turn turn = PlanTurn(c.elapsedSeconds, c.hidden, c.runInBackground);
        const std::string label =
            testing::PrintToString(std::tuple{c.elapsedSeconds, c.hidden, c.runInBackground});
        EXPECT_EQ(turn.steps, c.steps) << label;
        EXPECT_FLOAT_EQ(turn.stepSeconds, c.stepSeconds) << label;
        EXPECT_EQ(turn.draws, c.draws) << label;
    }
}

}  // namespace
}  // namespace lumaloo
