// Seeded random play over the levels of the whole game, with its HUD, effects and result pages.

#include "bot/random_play.hpp"

#include <cstdlib>

#include "engine/core/text.hpp"
#include "foundation/tables/table_manager.hpp"
#include "game_support/game_test.hpp"

namespace lumaloo {
namespace {

/// The levels are spread over this many tests, which can run side by side.
constexpr int kShards = 6;
/// Shared out among the levels. Set LUMALOO_RANDOM_ACTIONS for a longer hunt, which plays every level.
constexpr int kActions = 450;
/// The short form plays every seventh level, which meets every kind of cell, piece and limit.
constexpr int kShortStride = 7;

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
public:
    std::string PlayLevel(int level, int actions) {
        Play("level " + std::to_string(level));
        return PlayAtRandom(actions, level, [this] { driver->Step(); });
    }
};

TEST_P(RandomPlay, EveryActionEndsInASettledBoard) {
    Start();
    const char* setting = std::getenv("LUMALOO_RANDOM_ACTIONS");
    const int levels = static_cast<int>(TableManager::GetCopydetail().size());
    const int stride = setting ? 1 : kShortStride;
    const int actions = std::max(ParseInt(setting ? setting : "").value_or(kActions) * stride / levels, 1);
    for (int level = (1 + GetParam()) * stride; level <= levels; level += kShards * stride) {
        PlayLevel(level, actions);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, testing::Range(0, kShards));

TEST_F(RandomPlay, TheSameSeedAndScriptGiveTheSamePlay) {
    const auto playWithSeed = [this](uint64_t seed) {
        driver.reset();
        options.world.seed = seed;
        Start();
        return PlayLevel(9, 10);
    };
    const std::string first = playWithSeed(1);
    EXPECT_EQ(playWithSeed(1), first);
    EXPECT_NE(playWithSeed(2), first);
}

}  // namespace
}  // namespace lumaloo
