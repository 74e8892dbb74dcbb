// server_bench [CORES]: enciphered wallet reads a second, beside the most that RSA allows on the same
// cores. A read takes two private-key operations, so the ceiling is half of what `openssl speed` signs.
//
// The clients run on those cores too. "By the clock" includes their work and that of other programs;
// "by processor time" is what the cores would serve if the server had them to itself.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <sched.h>

#include "bench/figures.hpp"
#include "raw_client.hpp"
#include "server/server.hpp"

namespace lumaloo {
namespace {

constexpr int kRounds = 3;
constexpr int kRoundSeconds = 2;
constexpr int kKeyOperationsPerRead = 2;

struct Rate {
    double byClock = 0, byProcessor = 0;

    void KeepBest(const Rate& other) {
        byClock = std::max(byClock, other.byClock);
        byProcessor = std::max(byProcessor, other.byProcessor);
    }
};

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Threads and programs that start later inherit the cores. Returns how many there are.
int KeepToCores(int wanted) {
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    for (int core = 0; CPU_COUNT(&cores) > wanted; ++core) CPU_CLR(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
    return CPU_COUNT(&cores);
}

double SignaturesPerSecond(const std::string& options) {
    const std::string command =
        fmt::format("openssl speed -mr -seconds {} {} rsa2048 2>/dev/null", kRoundSeconds, options);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), &pclose);
    double rate = 0;
    for (char line[256]; output && std::fgets(line, sizeof line, output.get());) {
        if (double found = 0; std::sscanf(line, "+F2:%*d:2048:%lf", &found) == 1) rate = found;
    }
    if (rate == 0) throw std::runtime_error("no result from: " + command);
    return rate;
}

Rate Ceiling(int cores) {
    return {SignaturesPerSecond(fmt::format("-elapsed -multi {}", cores)) / kKeyOperationsPerRead,
            SignaturesPerSecond("") * cores / kKeyOperationsPerRead};
}

Rate WalletReads(const server::Server& server, const std::string& folder, int cores, bool keepAlive) {
    std::vector<RawClient> clients;
    for (int i = 0; i < cores; ++i) {
        RawClient& client =
            clients.emplace_back(server.BaseAddress(), folder + "/certificate.pem", keepAlive);
        client.FetchKey();
        client.Register("device" + std::to_string(i));
    }

    std::atomic<int> reads = 0;
    std::atomic<double> clientSeconds = 0;
    const double start = SecondsOn(CLOCK_MONOTONIC), processStart = SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    std::vector<std::jthread> threads;
    for (RawClient& client : clients) {
        threads.emplace_back([&] {
            // The server remembers no envelope, so sending one again costs it as much as a new one.
            const std::string envelope = client.Envelope("prv/userInfoExtends").dump();
            while (SecondsOn(CLOCK_MONOTONIC) < start + kRoundSeconds)
                reads += client.Post(envelope)["code"] == 1;
            clientSeconds += SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        });
    }
    threads.clear();
    const double serverSeconds = SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - processStart - clientSeconds;
    return {reads / (SecondsOn(CLOCK_MONOTONIC) - start), reads / serverSeconds * cores};
}

void PrintStartAndStop(const char* which, const server::ServerOptions& options) {
    const double begun = SecondsOn(CLOCK_MONOTONIC);
    std::optional<server::Server> server(options);
    const double started = SecondsOn(CLOCK_MONOTONIC);
    server.reset();
    fmt::print("{} start {:.1f} ms, stop {:.1f} ms\n", which, (started - begun) * 1000,
               (SecondsOn(CLOCK_MONOTONIC) - started) * 1000);
}

/// Gives whether the reads over kept connections reach half the ceiling, by the clock.
bool Measure(const std::string& folder, int cores) {
    const server::ServerOptions options{.dataDir = folder, .settingsFiles = {PACKAGED_SETTINGS}};
    PrintStartAndStop("first", options);
    PrintStartAndStop("later", options);

    const server::Server server(options);
    Rate ceiling, kept, fresh;
    for (int round = 0; round < kRounds; ++round) {
        ceiling.KeepBest(Ceiling(cores));
        kept.KeepBest(WalletReads(server, folder, cores, true));
        fresh.KeepBest(WalletReads(server, folder, cores, false));
    }
    fmt::print("\n{:<36}{:>16}{:>20}\n", fmt::format("reads a second on {} cores", cores), "by the clock",
               "by processor time");
    for (const auto& [name, rate] :
         {std::pair("ceiling (openssl speed rsa2048)", ceiling), std::pair("over kept connections", kept),
          std::pair("with a TLS handshake for each", fresh)}) {
        fmt::print("{:<36}{:>9.0f} {:>5.0f}%{:>13.0f} {:>5.0f}%\n", name, rate.byClock,
                   100 * rate.byClock / ceiling.byClock, rate.byProcessor,
                   100 * rate.byProcessor / ceiling.byProcessor);
    }
    return bench::Figure(
        fmt::format("enciphered wallet reads on {} cores, by the clock", cores),
        fmt::format("{:.0f} a second", kept.byClock),
        fmt::format("at least {:.0f}, half of openssl's {:.0f}", ceiling.byClock / 2, ceiling.byClock),
        kept.byClock >= ceiling.byClock / 2);
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) {
    return lumaloo::bench::RunInNewFolder("server_bench", [&](const std::string& folder) {
        return lumaloo::Measure(folder, lumaloo::KeepToCores(argc > 1 ? std::max(1, std::atoi(argv[1])) : 2));
    });
}
