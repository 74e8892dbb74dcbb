#pragma once

#include <optional>
#include <vector>

#include "bot/level_play.hpp"

namespace lumaloo {

/// One play of a level by the bot, without boosters.
struct Trial {
    int seed = 0;
    LevelOutcome outcome;
    /// The moves or seconds that it took to meet the goals. Nothing when they were not met.
    std::optional<int> needed;
};

enum class Limit {
    AsInTable,
    /// Far more than any level gives, and the play stops at its goals: only `needed` is of use then.
    Generous
};

/// Plays on a bare board in a world of its own. Throws when the board hangs or the game's code fails.
Trial PlayTrial(int level, int seed, Limit limit = Limit::AsInTable);

/// The trials of one level.
struct Survey {
    int level = 0;
    std::vector<Trial> trials;

    double WinRate() const;
    /// The share of the wins that earned just so many stars.
    double StarShare(int stars) const;
    /// In rising order.
    std::vector<int> WinningScores() const;
};

struct SurveyPlan {
    std::vector<int> levels;
    int firstSeed = 1;
    int seeds = 100;
    unsigned threads = 1;
};

std::vector<Survey> SurveyLevels(const SurveyPlan& plan, Limit limit);

}  // namespace lumaloo
