#include "balance/reports.hpp"

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "balance/tuning.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

constexpr double kPlotLeft = 50;
constexpr double kPlotTop = 50;
constexpr double kPlotWidth = 900;
constexpr double kPlotHeight = 260;

struct Kind {
    const char* name;
    const char* color;
};
constexpr std::array<Kind, 3> kKinds{{{"moves", "#3f9d4b"}, {"timed", "#2f7fd6"}, {"defence", "#e0662b"}}};

const Kind& KindOf(int level) {
    return kKinds[IsTimed(level) ? 1 : IsTowerDefence(level) ? 2 : 0];
}

double RateY(double rate) {
    return kPlotTop + (1 - rate) * kPlotHeight;
}

std::string Label(double x, double y, const char* anchor, const std::string& text) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string Dot(double x, double y, const Kind& kind) {
    return fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='3' fill='{}'/>\n", x, y, kind.color);
}

std::string AxisAndLegend() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = RateY(percent / 100.0);
        svg += fmt::format("<path d='M{} {}h{}' stroke='#ddd'/>\n", kPlotLeft, y, kPlotWidth);
        svg += Label(kPlotLeft - 6, y + 4, "end", fmt::format("{}%", percent));
    }
    double x = kPlotLeft + kPlotWidth - 230;
    for (const Kind& kind : kKinds) {
        svg += Dot(x, 24, kind) + Label(x + 8, 28, "start", kind.name);
        x += 80;
    }
    return svg;
}

}  // namespace

std::string SurveyTable(const std::vector<Survey>& surveys) {
    std::string text = "level  kind     limit   wins  target   1 star  2 stars  3 stars\n";
    for (const Survey& survey : surveys) {
        const int level = survey.level;
        text += fmt::format(
            "{:5}  {:8} {:5} {:5.0f}% {:6.0f}% {:7.0f}% {:7.0f}% {:7.0f}%{}\n", level, KindOf(level).name,
            Required(TableManager::GetCopydetailByID(level)).MoveLimitedNum(), 100 * survey.WinRate(),
            100 * TargetWinRate(level), 100 * survey.StarShare(1), 100 * survey.StarShare(2),
            100 * survey.StarShare(3), survey.WinRate() < LeastWinRate(level) ? "  too hard" : "");
    }
    return text;
}

std::string CurveChart(const std::vector<Survey>& surveys) {
    std::string measured;
    std::string target;
    std::string marks;
    for (const Survey& survey : surveys) {
        const double x = kPlotLeft + kPlotWidth * survey.level / surveys.back().level;
        measured += fmt::format("{:.0f},{:.0f} ", x, RateY(survey.WinRate()));
        target += fmt::format("{:.0f},{:.0f} ", x, RateY(TargetWinRate(survey.level)));
        marks += Dot(x, RateY(survey.WinRate()), KindOf(survey.level));
        if (survey.level % kLevelsPerChapter == 0) {
            marks += Label(x, RateY(0) + 18, "middle", std::to_string(survey.level));
        }
    }
    const std::string title =
        fmt::format("The bot's wins by level, {} seeds each. The pale band is the target.",
                    surveys.front().trials.size());
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 980 345' font-family='sans-serif' "
        "font-size='13' fill='#333'>\n<rect width='980' height='345' fill='#fff'/>\n{}{}"
        "<g fill='none' stroke-linejoin='round'>\n<polyline points='{}' stroke='#f3e6bd' stroke-width='7'/>\n"
        "<polyline points='{}' stroke='#777'/>\n</g>\n{}</svg>\n",
        Label(kPlotLeft, 28, "start", title), AxisAndLegend(), target, measured, marks);
}

std::string WinningSeeds(const std::vector<Survey>& surveys) {
    const auto cost = [](const Trial& trial) {
        return trial.outcome.won ? trial.needed.value_or(INT_MAX - 1) : INT_MAX;
    };
    std::string text;
    for (const Survey& survey : surveys) {
        text += fmt::format("{} {}\n", survey.level, std::ranges::min(survey.trials, {}, cost).seed);
    }
    return text;
}

}  // namespace lumaloo
