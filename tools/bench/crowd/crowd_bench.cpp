// crowd_bench [SERVER]: a player's enciphered reads while thousands of connections hold the server's port and
// give it nothing to do, beside the same reads with the port to itself, and the server's memory then.
//
// lumaloo-server runs as a program of its own, so that its memory is its own; SERVER names another
// build of it to compare. The crowd is 5,000 connections that never send a byte and 500 that send one
// a second: half of them into a TLS handshake, half into a request after one. Whatever the server closes is
// opened again at once. The player reads its wallet as the game does, with a connection and a handshake for
// each request. A read that fails or is not answered in time counts as one that never ended.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/figures.hpp"
#include "raw_client.hpp"
#include "rough_clients.hpp"
#include "server_program.hpp"

namespace lumaloo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kIdle = 5000;
constexpr size_t kSlow = 500;
constexpr int kReadsEachRound = 300;
/// Beyond the server's deadline for a handshake or a request, so that the slow ones are cut and come
/// back at least once while the player reads.
constexpr auto kSecondRoundAfter = 12s;
constexpr double kMostTimesSlower = 1.5;
constexpr double kMostSeconds = 1;
constexpr double kMostMebibytes = 150;
/// For the first requests of a player, which may wait for the server to make its keys.
constexpr auto kSetUpPatience = 30s;
/// Well beyond the slowest read allowed, so that a read that fails for it has failed the figure anyway.
constexpr auto kReadPatience = 3s;
/// A round of reads that takes longer than this counts the reads that it has no time for as failed.
constexpr auto kRoundAllowance = 30s;
constexpr auto kLongestSeating = 60s;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

int PortOf(const std::string& address) {
    const size_t colon = address.rfind(':');
    return std::atoi(address.c_str() + colon + 1);
}

/// Seconds for each read, infinite for one that failed.
struct Reads {
    std::vector<double> seconds;
    int failed = 0;

    void Append(const Reads& more) {
        seconds.insert(seconds.end(), more.seconds.begin(), more.seconds.end());
        failed += more.failed;
    }
};

/// The player's reads of its wallet, each over a connection of its own.
Reads PlayerReads(const std::string& address, const std::string& certificate, int count) {
    Reads reads;
    const Clock::time_point deadline = Clock::now() + kRoundAllowance;
    try {
        RawClient player(address, certificate, false);
        player.SetPatience(kSetUpPatience);
        player.FetchKey();
        player.Register("player");
        player.SetPatience(kReadPatience);
        const std::string envelope = player.Envelope("prv/userInfoExtends").dump();
        while (std::ssize(reads.seconds) < count && Clock::now() < deadline) {
            const Clock::time_point start = Clock::now();
            bool answered = false;
            try {
                answered = player.Post(envelope)["code"] == 1;
            } catch (const std::exception&) {
                // An answer that does not read is a failed read like any other.
                answered = false;
            }
            reads.seconds.push_back(answered ? std::chrono::duration<double>(Clock::now() - start).count()
                                             : kInfinity);
            reads.failed += answered ? 0 : 1;
        }
    } catch (const std::exception& error) {
        fmt::print("the player could not register: {}\n", error.what());
    }
    // Those that there was no time or no player for failed as well.
    while (std::ssize(reads.seconds) < count) {
        reads.seconds.push_back(kInfinity);
        ++reads.failed;
    }
    return reads;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

double Slowest(const Reads& reads) {
    return *std::ranges::max_element(reads.seconds);
}

/// In MiB, from the kernel's account of the process: "VmRSS" now or "VmHWM" at its most.
double MemoryOf(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("no memory figure for the server");
}

size_t OpenFiles(pid_t process) {
    const std::filesystem::path folder = fmt::format("/proc/{}/fd", process);
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

void RaiseOpenFileLimit(rlim_t wanted) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        throw std::runtime_error(
            fmt::format("the crowd needs {} open files, and the system allows {}", wanted, limit.rlim_max));
    limit.rlim_cur = std::max(limit.rlim_cur, wanted);
    setrlimit(RLIMIT_NOFILE, &limit);
}

void PrintRound(const std::string& name, const Reads& reads) {
    fmt::print("{:<40} median {:6.2f} ms, slowest {:7.2f} ms", name, Median(reads.seconds) * 1000,
               Slowest(reads) * 1000);
    if (reads.failed > 0) fmt::print(", {} failed", reads.failed);
    fmt::print("\n");
    std::fflush(stdout);
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The reads beside the crowd of idle and slow connections.
bool CrowdRounds(const ServerProgram& server, const std::string& certificate) {
    const size_t restingFiles = OpenFiles(server.Process());
    Reads alone, crowded;
    alone.Append(PlayerReads(server.Address(), certificate, kReadsEachRound));
    PrintRound("alone", alone);
    double mostMebibytes = 0;
    {
        const Clock::time_point begun = Clock::now();
        RoughClients crowd;
        const RoughTarget port{PortOf(server.Address()), true};
        crowd.Add(RoughKind::Idle, kIdle, port);
        crowd.Add(RoughKind::Handshaking, kSlow / 2, port);
        crowd.Add(RoughKind::Dripping, kSlow - kSlow / 2, port);
        if (crowd.AwaitSeated(begun + kLongestSeating)) {
            fmt::print("the crowd of {} came in {:.2f} s; the server holds {} more files\n", kIdle + kSlow,
                       SecondsSince(begun), OpenFiles(server.Process()) - restingFiles);
        } else {
            fmt::print("only {} of the crowd of {} came in within {:.0f} s\n", crowd.Seated(), kIdle + kSlow,
                       SecondsSince(begun));
        }
        const Clock::time_point held = Clock::now();
        for (const auto round : {0s, kSecondRoundAfter}) {
            std::this_thread::sleep_until(held + round);
            const Reads reads = PlayerReads(server.Address(), certificate, kReadsEachRound);
            PrintRound("with the crowd", reads);
            crowded.Append(reads);
            mostMebibytes = std::max(mostMebibytes, MemoryOf(server.Process(), "VmRSS:"));
        }
        int64_t reopened = 0, bytesSent = 0;
        for (const RoughKind kind : {RoughKind::Idle, RoughKind::Handshaking, RoughKind::Dripping}) {
            reopened += crowd.Counts(kind).cuts;
            bytesSent += crowd.Counts(kind).bytesSent;
        }
        fmt::print("the crowd was cut and came back {} times, and sent {} bytes\n", reopened, bytesSent);
    }
    const Reads after = PlayerReads(server.Address(), certificate, kReadsEachRound);
    PrintRound("alone again", after);
    alone.Append(after);
    fmt::print("the server's resident memory: {:.1f} MiB at most with the crowd, {:.1f} MiB at its peak\n",
               mostMebibytes, MemoryOf(server.Process(), "VmHWM:"));

    const double times = Median(crowded.seconds) / Median(alone.seconds);
    bool passed = bench::AtMost("a player's read beside 5,000 idle and 500 slow connections, median", times,
                                kMostTimesSlower, "times alone");
    passed &= bench::AtMost("the slowest such read", Slowest(crowded), kMostSeconds, "s", 3);
    passed &=
        bench::AtMost("the server's memory with the 5,500 held", mostMebibytes, kMostMebibytes, "MiB", 1);
    return passed;
}

bool Measure(const std::string& program, const std::string& folder) {
    RaiseOpenFileLimit(kIdle + kSlow + 256);
    ServerProgram server(program, folder);
    return CrowdRounds(server, folder + "/certificate.pem");
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) {
    return lumaloo::bench::RunInNewFolder("crowd_bench", [&](const std::string& folder) {
        return lumaloo::Measure(argc > 1 ? argv[1] : SERVER_PROGRAM, folder);
    });
}
