#pragma once

// What the benchmarks hand to tools/benchmark: one line a figure, beside its floor, which the script
// gathers into one table. Everything else that a benchmark prints goes to its log.

#include <cstdio>
#include <string>

#include <fmt/core.h>

namespace lumaloo::bench {

/// Prints "figure<TAB>name<TAB>measured<TAB>floor<TAB>pass|FAIL" and gives whether it passed. Units
/// go into the texts, so that the table reads on its own.
inline bool Figure(std::string_view name, std::string_view measured, std::string_view floor, bool passed) {
    fmt::print("figure\t{}\t{}\t{}\t{}\n", name, measured, floor, passed ? "pass" : "FAIL");
    std::fflush(stdout);
    return passed;
}

/// A figure that must stay at or under a ceiling.
inline bool AtMost(std::string_view name, double measured, double most, std::string_view unit,
                   int decimals = 2) {
    return Figure(name, fmt::format("{:.{}f} {}", measured, decimals, unit),
                  fmt::format("at most {:.{}f} {}", most, decimals, unit), measured <= most);
}

/// A figure that must reach a floor.
inline bool AtLeast(std::string_view name, double measured, double least, std::string_view unit,
                    int decimals = 0) {
    return Figure(name, fmt::format("{:.{}f} {}", measured, decimals, unit),
                  fmt::format("at least {:.{}f} {}", least, decimals, unit), measured >= least);
}

}  // namespace lumaloo::bench
