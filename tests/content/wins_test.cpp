// The bot wins every level once, on the seed that is recorded for it.

#include <gtest/gtest.h>

#include "balance/trial.hpp"
#include "engine/core/text.hpp"
#include "engine/files/files.hpp"

namespace lumaloo {
namespace {

/// The levels are spread over this many tests, which can run side by side.
constexpr int kShards = 10;

using RecordedWins = testing::TestWithParam<int>;

TEST_P(RecordedWins, AreWonAgain) {
    const World tables;
    const std::string record = ReadFile(WINNING_SEEDS).value();
    const std::vector<std::string_view> lines = SplitNonEmpty(record, '\n');
    ASSERT_EQ(lines.size(), TableManager::GetCopydetail().size());

    for (int level = 1 + GetParam(); level <= std::ssize(lines); level += kShards) {
        const int seed = ParseInt(Split(lines[level - 1], ' ').at(1)).value();
        const LevelOutcome outcome = PlayTrial(level, seed).outcome;
        EXPECT_TRUE(outcome.won && outcome.stars > 0)
            << "level " << level << ". If a level or a rule was meant to change, record the seeds again: "
            << "tools/balance/run --record tests/content/winning_seeds.txt";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordedWins, testing::Range(0, kShards));

}  // namespace
}  // namespace lumaloo
