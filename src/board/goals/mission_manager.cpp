/*
 * Keeps the running totals of a level and judges them against what `LevelData` asks for.
 * `InitScore` has to come first, since it makes the goal records that `AddFri` counts in. The
 * verdicts are worked out anew from the totals on each call and change nothing.
 */
#include "board/goals/mission_manager.hpp"

#include <algorithm>

#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {

void MissionManager::InitScore(const std::vector<Mission>& goals, int limit) {
    constexpr int kHeadStart = 3;
    missionItems.clear();
    // `amount` is the collected count here and starts at 0; in `LevelData` the same field holds
    // the required count.
    for (const Mission& goal : goals) missionItems.emplace_back(goal.type, 0);
    // One such booster or several give the same 3 extra: a limit of 20 becomes 23.
    const bool hasHeadStart = LocalDataBase::Instance().GetEquipTmpNum(EquipTypeTmp::AddThree) > 0;
    limitAmount = limit + (hasHeadStart ? kHeadStart : 0);
    completedScore = 0;
}

void MissionManager::AddScore(int points) {
    completedScore += points;
    BoardHud::Current().UpdateScoreUI();
}

void MissionManager::SetLimitAmount(int amount) {
    limitAmount = std::max(amount, 0);
    BoardHud::Current().UpdateMoveStepUI();
}

// The pointer leads into `missionItems`, so it is good only until `InitScore` refills the list.
const Mission* MissionManager::GetMissionByID(int goalType) const {
    const auto found = std::ranges::find(missionItems, goalType, &Mission::type);
    return found == missionItems.end() ? nullptr : &*found;
}

bool MissionManager::AddFri(int goalType, int /*count*/) {
    const auto found = std::ranges::find(missionItems, goalType, &Mission::type);
    if (found == missionItems.end()) return false;
    ++found->amount;
    // The board keeps a second tally for the current move. Without a board only the level's total
    // grows.
    if (Map* map = Map::Find()) ++map->removedMissionIDList[goalType];
    return true;
}

int MissionManager::CompletedMissionCount(const std::map<int, int>& countByGoal) const {
    int sum = 0;
    for (const Mission& goal : missionItems) {
        if (const auto found = countByGoal.find(goal.type); found != countByGoal.end()) sum += found->second;
    }
    return sum;
}

int MissionManager::StillNeeded(int goalType) const {
    const Mission* required = LevelData::Instance().GetMissionByID(goalType);
    const Mission* collected = GetMissionByID(goalType);
    // Collecting goes on past the goal: 12 collected of 10 gives 0, not -2.
    return required && collected ? std::max(required->amount - collected->amount, 0) : 0;
}

bool MissionManager::IsGetEnoughMission() const {
    // A level without goals passes, as `all_of` holds for an empty list; then the score alone
    // decides `IsWin`.
    return std::ranges::all_of(LevelData::Instance().requestMissions, [this](const Mission& required) {
        const Mission* collected = GetMissionByID(required.type);
        return collected && collected->amount >= required.amount;
    });
}

bool MissionManager::IsWin() const {
    const LevelData& level = LevelData::Instance();
    return level.mode != CopyMode::TAFANG && IsGetEnoughMission() && completedScore >= level.requestScore;
}

int MissionManager::GetResultStart() const {
    const Tab_Copydetail& level = Required(LevelData::Instance().currenCopyDetail);
    // Goes from the highest threshold down, so the first one exceeded gives the stars.
    for (int stars = Tab_Copydetail::kStarCount; stars > 0; --stars) {
        if (completedScore > level.GetStarbyIndex(stars - 1)) return stars;
    }
    // A score below all thresholds still earns one star once the goals are collected.
    return IsGetEnoughMission() ? 1 : 0;
}

int MissionManager::GetResultGoldNum() const {
    constexpr float kSharePerStar = 0.333f;
    const float base = static_cast<float>(Required(LevelData::Instance().currenCopyDetail).MaxGoldBase());
    // The cast drops the fraction: a base of 100 with two stars gives 66.6, paid as 66.
    return static_cast<int>(base * kSharePerStar * static_cast<float>(GetResultStart()));
}

}  // namespace lumaloo
