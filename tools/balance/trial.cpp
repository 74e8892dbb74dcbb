#include "balance/trial.hpp"

#include <algorithm>
#include <atomic>
#include <future>

#include <fmt/core.h>

#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "engine/core/log.hpp"

namespace lumaloo {
namespace {

constexpr float kFrameSeconds = 1.0f / 30;
constexpr int kGenerousMoves = 60;
constexpr int kGenerousSeconds = 180;

bool GoalsMet() {
    // Tower defence has no goals to meet but the barn.
    return MissionManager::Instance().IsWin() ||
           EliminatePlayer::Current().GetEliminateProcedureManager().IsIn(
               EliminateProcedureType::PROCEDURE_PREVICTORY);
}

Trial PlayInCurrentWorld(int level, Limit limit) {
    const auto step = [] { World::Current().Step(kFrameSeconds); };
    AddBareBoard();
    SelectLevel(level);
    EliminateLogic::Instance().StartEleminate();
    SkipStory(step);

    MissionManager& missions = MissionManager::Instance();
    if (limit == Limit::Generous) {
        const bool timed = LevelData::Instance().type == CopyType::TimeLimit;
        missions.SetLimitAmount(timed ? kGenerousSeconds : kGenerousMoves);
    }
    const int given = missions.limitAmount;
    Trial trial;
    trial.outcome = PlayOut([&] {
        step();
        if (trial.needed || !GoalsMet()) return;
        trial.needed = given - missions.limitAmount;
        if (limit == Limit::Generous) missions.SetLimitAmount(0);
    });
    if (Log::Instance().FaultCount() > 0) throw std::runtime_error("an error escaped the game's code");
    return trial;
}

}  // namespace

Trial PlayTrial(int level, int seed, Limit limit) try {
    // A level ends by opening result pages, which belong to a higher floor.
    const World world({.assetDirs = {BLANK_PAGES}, .seed = seed, .simulatedUnixMilliseconds = 0});
    Log::Instance().threshold = LogLevel::Error;
    Trial trial = PlayInCurrentWorld(level, limit);
    trial.seed = seed;
    return trial;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("level {}, seed {}: {}", level, seed, error.what()));
}

double Survey::WinRate() const {
    return static_cast<double>(WinningScores().size()) / static_cast<double>(trials.size());
}

double Survey::StarShare(int stars) const {
    const auto count = std::ranges::count_if(
        trials, [&](const Trial& trial) { return trial.outcome.won && trial.outcome.stars == stars; });
    return count == 0 ? 0 : static_cast<double>(count) / static_cast<double>(WinningScores().size());
}

std::vector<int> Survey::WinningScores() const {
    std::vector<int> scores;
    for (const Trial& trial : trials) {
        if (trial.outcome.won) scores.push_back(trial.outcome.score);
    }
    std::ranges::sort(scores);
    return scores;
}

std::vector<Survey> SurveyLevels(const SurveyPlan& plan, Limit limit) {
    std::vector<Survey> surveys;
    surveys.reserve(plan.levels.size());
    for (const int level : plan.levels) surveys.push_back({level, std::vector<Trial>(plan.seeds)});

    const int jobs = static_cast<int>(surveys.size()) * plan.seeds;
    std::atomic<int> nextJob = 0;
    const auto work = [&] {
        for (int job = nextJob++; job < jobs; job = nextJob++) {
            Survey& survey = surveys[job / plan.seeds];
            const int index = job % plan.seeds;
            survey.trials[index] = PlayTrial(survey.level, plan.firstSeed + index, limit);
        }
    };
    std::vector<std::future<void>> workers;
    workers.reserve(plan.threads);
    for (unsigned i = 0; i < plan.threads; ++i) workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
    return surveys;
}

}  // namespace lumaloo
