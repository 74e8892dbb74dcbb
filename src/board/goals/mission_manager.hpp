#pragma once

#include <map>
#include <vector>

#include "engine/core/world.hpp"
#include "foundation/level/level_data.hpp"

namespace lumaloo {

/// The running state of a level: goals collected, score, and moves or seconds left. Between levels it
/// keeps the last level's values for the result pages.
class MissionManager : public Service<MissionManager> {
public:
    void InitScore(const std::vector<Mission>& goals, int limit);

    void AddScore(int points);
    /// Stores the moves or seconds left, never below 0, and has the HUD show them.
    void SetLimitAmount(int amount);
    void ChangeLimit(int change) { SetLimitAmount(limitAmount + change); }

    bool HasMission(int goalType) const { return GetMissionByID(goalType) != nullptr; }
    /// The collected-count record of a goal, or null.
    const Mission* GetMissionByID(int goalType) const;
    /// Counts one more for the goal, whatever the count given. False when the level has no such goal.
    bool AddFri(int goalType, int count);
    /// The sum of a tally's entries for the level's goals.
    int CompletedMissionCount(const std::map<int, int>& countByGoal) const;

    /// How many more of a goal the level asks for; 0 for one that it does not have.
    int StillNeeded(int goalType) const;
    bool IsGetEnoughMission() const;
    /// Goals and required score are reached. Never true in tower defence.
    bool IsWin() const;
    /// The stars, from 0 to 3.
    int GetResultStart() const;
    int GetResultGoldNum() const;

    std::vector<Mission> missionItems;
    int completedScore = 0;
    int limitAmount = 0;
};

}  // namespace lumaloo
