#include "balance/tuning.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.hpp"
#include "engine/files/files.hpp"
#include "engine/files/resources.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

/// How far down its chapter's wave each level lies.
constexpr std::array<double, kLevelsPerChapter> kWave{0.05, 0.25, 0.4, 0.55, 0.75, 0.15, 0.4, 0.6, 0.8, 1};
/// The share of plays lost on the hardest level of the second chapter, and of the last.
constexpr double kFirstDepth = 0.25;
constexpr double kLastDepth = 0.56;
/// By the last chapter even the easiest level is lost this often.
constexpr double kLastEasyLoss = 0.12;
constexpr double kSureWin = 0.97;
/// People think for longer than the bot does, so a clock is never set as tight as a count of moves.
constexpr double kLeastTimedRate = 0.8;
/// A level with a story teaches something, wherever it stands in its chapter.
constexpr double kLeastLessonRate = 0.9;
/// A beginner needs more moves than the bot.
constexpr double kBeginnerSlack = 1.25;
/// Below this a level is over before it has begun.
constexpr int kFewestMoves = 15;
constexpr int kSecondsStep = 5;

/// The shares of the bot's wins that stay below two and below three stars.
constexpr double kBelowTwoStars = 0.18;
constexpr double kBelowThreeStars = 0.58;
constexpr int kScoreStep = 100;

constexpr size_t kFirstStarCell = 6;
constexpr size_t kLimitCell = 21;

const Tab_Copydetail& RowOf(int level) {
    return Required(TableManager::GetCopydetailByID(level));
}

/// The place of the lowest of some sorted values that a share of them do not exceed.
size_t Rank(size_t count, double share) {
    return static_cast<size_t>(std::ceil(share * static_cast<double>(count))) - 1;
}

void StoreCells(int level, size_t firstCell, const std::vector<int>& values) {
    const std::string path = Resources::Instance().Locate("Table/copydetail.txt").value();
    const std::string table = ReadFile(path).value();
    std::string changed;
    for (const auto& line : Split(table, '\n')) {
        if (line.empty()) continue;
        const auto parts = Split(line, '\t');
        std::vector<std::string> cells(parts.begin(), parts.end());
        if (ParseInt(cells.front()) == level) {
            for (size_t i = 0; i < values.size(); ++i) cells.at(firstCell + i) = std::to_string(values[i]);
        }
        changed += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    WriteFileAtomically(path, changed);
}

}  // namespace

bool IsTimed(int level) {
    return RowOf(level).CopyType() == static_cast<int>(CopyType::TimeLimit);
}

bool IsTowerDefence(int level) {
    return RowOf(level).CopyMode() == static_cast<int>(CopyMode::TAFANG);
}

double TargetWinRate(int level) {
    if (level <= kLevelsPerChapter) return kSureWin;
    const auto levels = static_cast<double>(TableManager::GetCopydetail().size());
    const double progress = std::sqrt((level - kLevelsPerChapter) / (levels - kLevelsPerChapter));
    const double hardLoss = std::lerp(kFirstDepth, kLastDepth, progress);
    const double loss = std::lerp(kLastEasyLoss * progress, hardLoss, kWave[(level - 1) % kLevelsPerChapter]);
    const bool lesson = RowOf(level).FontText() != kNoId;
    return std::clamp(1 - loss, lesson ? kLeastLessonRate : IsTimed(level) ? kLeastTimedRate : 0, kSureWin);
}

double LeastWinRate(int level) {
    return level <= kLevelsPerChapter ? 0.9 : 0.25;
}

std::optional<int> ProposeLimit(const Survey& generous) {
    std::vector<int> needs;
    for (const Trial& trial : generous.trials) {
        if (trial.needed) needs.push_back(*trial.needed);
    }
    std::ranges::sort(needs);
    const size_t rank = Rank(generous.trials.size(), TargetWinRate(generous.level));
    if (rank >= needs.size()) return std::nullopt;

    const double limit = needs[rank] * (generous.level <= kLevelsPerChapter ? kBeginnerSlack : 1);
    if (IsTimed(generous.level)) return static_cast<int>(std::ceil(limit / kSecondsStep)) * kSecondsStep;
    return std::max(static_cast<int>(std::ceil(limit)), kFewestMoves);
}

std::optional<StarScores> ProposeStars(const Survey& survey) {
    const std::vector<int> scores = survey.WinningScores();
    if (scores.empty()) return std::nullopt;
    const auto rounded = [](int score) { return score / kScoreStep * kScoreStep; };
    const int two = rounded(scores[Rank(scores.size(), kBelowTwoStars)]);
    const int three = std::max(rounded(scores[Rank(scores.size(), kBelowThreeStars)]), two + kScoreStep);
    // The first star lies well below every win: reaching the barn earns none by itself.
    const int one = rounded(std::min(two / 2, scores.front() * 2 / 3));
    return StarScores{one, two, three, rounded(three + three / 10)};
}

void StoreLimit(int level, int limit) {
    StoreCells(level, kLimitCell, {limit});
}

void StoreStars(int level, const StarScores& scores) {
    StoreCells(level, kFirstStarCell, {scores.begin(), scores.end()});
}

}  // namespace lumaloo
