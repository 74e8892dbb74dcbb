#pragma once

#include <string>

#include "balance/trial.hpp"

namespace lumaloo {

/// A line a level: its limit, its win rate beside the target, and how the wins divide into stars.
std::string SurveyTable(const std::vector<Survey>& surveys);
/// The win rates and their targets as an SVG picture.
std::string CurveChart(const std::vector<Survey>& surveys);
/// A line a level: its number and the seed of its quickest win, which is the cheapest to play again.
std::string WinningSeeds(const std::vector<Survey>& surveys);

}  // namespace lumaloo
