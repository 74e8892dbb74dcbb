#pragma once

// What the benchmarks hand to tools/benchmark: one line a figure, beside its floor, which the script
// gathers into one table. Everything else that a benchmark prints goes to its log.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

/// A benchmark's whole run, in a new folder that is removed after: its exit status, which is 1 when a
/// floor was missed or the run failed, with the reason in one line.
inline int RunInNewFolder(std::string_view program,
                          const std::function<bool(const std::string& folder)>& measure) {
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("lumaloo-{}-XXXXXX", program);
    if (!mkdtemp(folder.data())) return 1;
    int status = 0;
    try {
        if (!measure(folder)) status = 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}

}  // namespace lumaloo::bench
