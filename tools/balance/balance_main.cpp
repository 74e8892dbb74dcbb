// Plays the levels with the bot on all cores and prints how hard each one is. See docs/making_a_level.md.

#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "balance/reports.hpp"
#include "balance/tuning.hpp"
#include "engine/files/files.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

/// Tuning plays other seeds than measuring does, so that a level cannot be fitted to its own exam.
constexpr int kTuningSeedOffset = 1'000'000;

// What the command line asks for. hardware_concurrency() may return 0 when the number of cores is
// unknown, hence at least one thread.
struct Request {
    SurveyPlan plan{.threads = std::max(std::thread::hardware_concurrency(), 1u)};
    bool tuneLimits = false;
    bool tuneStars = false;
    std::string chartFile;
    std::string seedsFile;
};

// Surveys the levels under Limit::Generous and stores a limit for each level that ProposeLimit can
// answer. A level without an answer is reported and gets nothing stored, and the others are still
// tuned; the result is then false.
bool TuneLimits(const SurveyPlan& plan) {
    bool tuned = true;
    for (const Survey& survey : SurveyLevels(plan, Limit::Generous)) {
        if (const std::optional<int> limit = ProposeLimit(survey)) {
            StoreLimit(survey.level, *limit);
            fmt::print("level {}: limit {}\n", survey.level, *limit);
        } else {
            fmt::print("level {}: no limit is enough\n", survey.level);
            tuned = false;
        }
    }
    return tuned;
}

// Works like TuneLimits, but plays under the limits in the table, so the scores fit the game as it
// is set up at that moment. A level without a proposal is reported as never won, and makes the
// result false.
bool TuneStars(const SurveyPlan& plan) {
    bool tuned = true;
    for (const Survey& survey : SurveyLevels(plan, Limit::AsInTable)) {
        if (const std::optional<StarScores> scores = ProposeStars(survey)) {
            StoreStars(survey.level, *scores);
            fmt::print("level {}: stars at {}, {} and {}\n", survey.level, (*scores)[0], (*scores)[1],
                       (*scores)[2]);
        } else {
            fmt::print("level {}: never won\n", survey.level);
            tuned = false;
        }
    }
    return tuned;
}

// Takes the request by value, so the shifted seed stays in this copy: a first seed of 5 tunes from
// 1000005. Limits are tuned before stars, because the star survey is played under them.
bool Tune(Request request) {
    request.plan.firstSeed += kTuningSeedOffset;
    const bool limitsTuned = !request.tuneLimits || TuneLimits(request.plan);
    // limitsTuned stands last so that a failure with the limits does not short-circuit past the
    // stars. Both parts run when both are asked for, and either can make the result false.
    return (!request.tuneStars || TuneStars(request.plan)) && limitsTuned;
}

// One survey feeds the printed table, the chart and the list of seeds, so all three describe the
// same plays. The files are written even when a level falls short. The result is true only if
// every level reaches its least win rate.
bool Measure(const Request& request) {
    const std::vector<Survey> surveys = SurveyLevels(request.plan, Limit::AsInTable);
    fmt::print("{}", SurveyTable(surveys));
    if (!request.chartFile.empty()) WriteFileAtomically(request.chartFile, CurveChart(surveys));
    if (!request.seedsFile.empty()) WriteFileAtomically(request.seedsFile, WinningSeeds(surveys));
    return std::ranges::all_of(
        surveys, [](const Survey& survey) { return survey.WinRate() >= LeastWinRate(survey.level); });
}

int Run(int argc, char** argv) {
    Request request;
    // The options below write straight into the request, so whatever is not given keeps its
    // default.
    SurveyPlan& plan = request.plan;
    CLI::App app("Plays levels with the bot, and measures or tunes them.");
    app.add_option("levels", plan.levels, "The levels to play; all when none is given");
    app.add_option("--seeds", plan.seeds, "Plays of each level")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", plan.firstSeed, "The seed of the first play");
    app.add_option("--threads", plan.threads, "One a core unless given")->check(CLI::PositiveNumber);
    app.add_flag("--tune-limits", request.tuneLimits, "Write the limits that meet the curve into the table");
    app.add_flag("--tune-stars", request.tuneStars, "Write star scores into the table");
    app.add_option("--chart", request.chartFile, "Draw the measured curve into this SVG file");
    app.add_option("--record", request.seedsFile, "List a winning seed of each level in this file");
    // This macro returns from Run after --help or a bad argument, so nothing below it happens
    // then.
    CLI11_PARSE(app, argc, argv);

    const World tables;
    if (plan.levels.empty()) {
        // Levels are numbered from 1, one for each row of the table: 3 rows give levels 1, 2 and
        // 3.
        const int count = static_cast<int>(TableManager::GetCopydetail().size());
        for (int level = 1; level <= count; ++level) plan.levels.push_back(level);
    }
    // Either tuning flag replaces the measuring, so the chart and the seed list are written only
    // when neither is given. A level that falls short or cannot be tuned makes the exit code 1.
    return (request.tuneLimits || request.tuneStars ? Tune(request) : Measure(request)) ? 0 : 1;
}

}  // namespace
}  // namespace lumaloo

// The function-level try also covers everything Run throws as a std::exception, such as a failed
// file write. It exits with 1 too, so only the message on stderr tells an error from a level that
// fell short.
int main(int argc, char** argv) try { return lumaloo::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
