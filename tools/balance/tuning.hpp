#pragma once

#include <array>

#include "balance/trial.hpp"

// The difficulty that the levels aim at, and the limits and star scores that follow from it.
namespace lumaloo {

inline constexpr int kLevelsPerChapter = 10;

/// How often the bot should win a level. The first chapter is a gift; each later one starts easy, has a
/// bump in the middle and ends on its hardest level, and the waves deepen along the road.
double TargetWinRate(int level);
/// The rate below which a level is too hard to ship.
double LeastWinRate(int level);

/// The limit at which the bot wins as often as it should, from plays with a generous limit. Nothing when
/// no limit would do.
std::optional<int> ProposeLimit(const Survey& generous);

/// The scores for one, two and three stars and for the full bar. Nothing without a win.
using StarScores = std::array<int, 4>;
std::optional<StarScores> ProposeStars(const Survey& survey);

// These rewrite a level's row in the packaged table.
void StoreLimit(int level, int limit);
void StoreStars(int level, const StarScores& scores);

/// These need a current world, as does everything above that reads the table.
bool IsTimed(int level);
bool IsTowerDefence(int level);

}  // namespace lumaloo
