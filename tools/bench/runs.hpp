#pragma once

// For the benchmarks written with Google Benchmark: runs them as its own main would, and keeps each
// run's results so that the figures can be judged against their floors afterwards.

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

namespace lumaloo::bench {

class KeptRuns : public benchmark::ConsoleReporter {
public:
    // Without colours, since the output goes to a log.
    KeptRuns() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) byName_.insert_or_assign(run.benchmark_name(), run);
        ConsoleReporter::ReportRuns(runs);
    }

    /// Throws when no run has that name, as when a filter left it out.
    const Run& Of(const std::string& name) const {
        const auto found = byName_.find(name);
        if (found == byName_.end()) throw std::runtime_error("the benchmark " + name + " did not run");
        return found->second;
    }
    /// In milliseconds of the clock on the wall.
    double MillisecondsEach(const std::string& name) const {
        const Run& run = Of(name);
        return run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
    }
    double Counter(const std::string& name, const std::string& counter) const {
        return Of(name).counters.at(counter).value;
    }

private:
    std::map<std::string, Run> byName_;
};

/// Runs the benchmarks that the command line picks, and gives their results.
inline void RunBenchmarks(int argc, char** argv, KeptRuns& runs) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&runs);
    benchmark::Shutdown();
}

/// The status of a benchmark program: 0 when every figure passed, 1 when one failed, and 2, with one
/// line that says why, when a figure could not be judged.
inline int JudgeFigures(const std::function<bool()>& judge) {
    try {
        return judge() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}

}  // namespace lumaloo::bench
