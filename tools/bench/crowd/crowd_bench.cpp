// crowd_bench [--only ROUND]... [SERVER]: a player's enciphered reads while thousands of connections hold
// the server's port and give it nothing to do, beside the same reads with the port to itself, and the
// server's memory then. After that, the server among rougher clients: slow downloads of a large package,
// connections that shut their writing side and read nothing, connections that drip a long head or a long
// body of small chunks a byte at a time (on a server of their own), newcomers to a server that has no file
// left (on one of its own), and connections that pipeline requests without pause, and then a stop among
// those. Last, how a port shares its turns: downloads as fast as they come beside players who ask again the
// moment they are answered, newcomers beside downloads and beside pipeliners, and a stop under each load,
// every figure beside the same alone. Each --only picks a round to run, of those named in kRounds; without
// one, all of them run.
//
// lumaloo-server runs as a program of its own, so that its memory is its own; SERVER names another
// build of it to compare. The crowd is 5,000 connections that never send a byte and 500 that send one
// a second: half of them into a TLS handshake, half into a request after one. Whatever the server closes is
// opened again at once. The player reads its wallet as the game does, with a connection and a handshake for
// each request, except beside the drips, where a kept connection is what is at stake. A read that fails or
// is not answered in time counts as one that never ended.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/figures.hpp"
#include "cores.hpp"
#include "raw_client.hpp"
#include "rough_clients.hpp"
#include "server_program.hpp"
#include "silent_connections.hpp"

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

constexpr size_t kPackageBytes = 40'000'000;
constexpr auto kDownloadPatience = 60s;
constexpr size_t kSlowDownloads = 1000;
/// Downloads are let in so many at a time, and no more once the server holds this much, so that a server
/// that keeps each download whole in memory cannot take the machine's.
constexpr size_t kDownloadBatch = 25;
constexpr double kMostMebibytesLettingIn = 1024;
constexpr auto kBatchPatience = 10s;
constexpr int kMemoryLooks = 5;

/// So many that a server which woke for each of them, even rarely, would show it.
constexpr size_t kHalfClosers = 500;
/// After the half-closers are in and before the server's allowance for a write runs out.
constexpr auto kHalfCloseSettling = 1s;
constexpr auto kHalfCloseWindow = 4s;
constexpr double kMostShareOfCore = 0.1;

/// A hundred connections, half of them over TLS, each dripping a hundred bytes a second: ten thousand
/// bytes a second in all, each sent on its own.
constexpr size_t kDrippers = 100;
constexpr auto kDripInterval = 10ms;
/// Well within the allowance for a request, even with what is dripped before the deadline cuts it.
constexpr size_t kLongStartBytes = 60 * 1024;
constexpr size_t kShortStartBytes = 100;
/// Beyond the server's deadline for a request, so that every dripping connection is cut and comes back
/// within the window, and its coming back is paid for in it.
constexpr auto kDripWindow = 12s;
/// For the server to let go of the drippers before.
constexpr auto kDripSettling = 500ms;
constexpr int kReadsBesideDrips = 100;

/// Out of files: the server may open 60 more than it holds, while so many idle connections are held on
/// its pages port, and newcomers come to each port.
constexpr size_t kFilesLeft = 60;
constexpr size_t kHeldOutOfFiles[] = {100, 1000, 3000};
constexpr size_t kNewcomersEachPort = 5;
constexpr auto kNewcomerPatience = 2s;
/// Beside a flood of new idle connections, each held until a thousand more have come.
constexpr double kFloodEachSecond = 1600;
constexpr size_t kFloodHeld = 1000;
constexpr auto kFloodGetsGoing = 1s;
constexpr int kNewcomersInFlood = 100;
constexpr auto kNewcomerPause = 20ms;
constexpr double kMostFloodMedianMilliseconds = 20;
constexpr double kMostFloodMilliseconds = 300;

/// More than the threads that a port may have.
constexpr size_t kPipeliners = 80;
constexpr size_t kPipelinerThreads = 4;
constexpr auto kPipelinersGetGoing = 1s;
constexpr auto kStopPatience = 10s;
constexpr double kMostStopSeconds = 1;

/// The shares of a port's turns: so many downloads beside so many players who ask without pause, and so
/// many more of each.
constexpr size_t kShareDownloads = 50;
constexpr size_t kSharePlayers = 100;
constexpr size_t kManyDownloads = 200;
constexpr size_t kManyPlayers = 500;
/// As many as the writers' turns were once taken by, beside which a newcomer waited longest.
constexpr size_t kSharePipeliners = 300;
/// A player's every answer costs its client nearly as much of a core as it costs the server, most of it
/// the kernel's handing of each request over loopback. With the pipeliners' four threads, their cores
/// were as busy as the server's, the players spent their waits in their own lanes and were seldom ready
/// at the server, and a port that puts every ready reader before a writer looked fair. Six, and the server
/// on what is left after them and the player, keep the players ready at the server.
constexpr size_t kShareClientThreads = 6;
/// For the downloads' windows to open wide and the players' and pipeliners' threads to start.
constexpr auto kSharesGetGoing = 1s;
constexpr auto kShareWindow = 6s;
constexpr int kNewcomersEachWindow = 40;
constexpr double kLeastMedianShare = 0.5;
constexpr double kLeastSlowestShare = 0.25;
constexpr double kLeastAnswersShare = 1.0 / 3;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Seconds for each read, infinite for one that failed.
struct Reads {
    std::vector<double> seconds;
    int failed = 0;

    void Append(const Reads& more) {
        seconds.insert(seconds.end(), more.seconds.begin(), more.seconds.end());
        failed += more.failed;
    }
};

/// The player's reads of its wallet, each over a connection of its own unless the connection is kept.
Reads PlayerReads(const std::string& address, const std::string& certificate, int count,
                  bool keepAlive = false) {
    Reads reads;
    const Clock::time_point deadline = Clock::now() + kRoundAllowance;
    try {
        RawClient player(address, certificate, keepAlive);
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

/// A number from the kernel's account of the process, such as "Threads:".
double StatusOf(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1));
    }
    throw std::runtime_error(fmt::format("no {} for the server", field));
}

/// In MiB: "VmRSS" now or "VmHWM" at its most.
double MemoryOf(pid_t process, std::string_view field) {
    return StatusOf(process, field) / 1024;
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("no processor time for the server");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Any bytes do; these do not shrink if anything on the way packs them.
void WritePackage(const std::string& file) {
    std::mt19937 chance(1);
    std::vector<uint32_t> block(1 << 18);
    std::ranges::generate(block, chance);
    std::ofstream out(file, std::ios::binary);
    const size_t blockBytes = block.size() * sizeof block[0];
    for (size_t written = 0; written < kPackageBytes; written += blockBytes)
        out.write(reinterpret_cast<const char*>(block.data()),
                  static_cast<std::streamsize>(std::min(blockBytes, kPackageBytes - written)));
    if (!out.flush()) throw std::runtime_error("cannot write the package");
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
    const size_t restingFiles = server.OpenFiles();
    Reads alone, crowded;
    alone.Append(PlayerReads(server.Address(), certificate, kReadsEachRound));
    PrintRound("alone", alone);
    double mostMebibytes = 0;
    {
        const Clock::time_point begun = Clock::now();
        RoughClients crowd;
        const RoughTarget port{server.Port(), true};
        crowd.Add(RoughKind::Idle, kIdle, port);
        crowd.Add(RoughKind::Handshaking, kSlow / 2, port);
        crowd.Add(RoughKind::Dripping, kSlow - kSlow / 2, port);
        if (crowd.AwaitSeated(begun + kLongestSeating)) {
            fmt::print("the crowd of {} came in {:.2f} s; the server holds {} more files\n", kIdle + kSlow,
                       SecondsSince(begun), server.OpenFiles() - restingFiles);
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

/// One download of the whole package as fast as it comes, to compare builds by; it has no floor.
void FastDownload(const ServerProgram& server, const std::string& certificate) {
    RawClient player(server.Address(), certificate, false);
    player.SetPatience(kDownloadPatience);
    const Clock::time_point start = Clock::now();
    std::optional<std::string> package;
    try {
        package = player.Download("/uploads/game.apk");
    } catch (const std::exception& error) {
        fmt::print("the player's download of the package failed: {}\n", error.what());
    }
    const double seconds = SecondsSince(start);
    if (!package || package->size() != kPackageBytes) {
        fmt::print("a player's download of the package alone failed after {:.2f} s\n", seconds);
    } else {
        fmt::print("a player's download of the {} MB package alone: {:.2f} s, {:.0f} MB/s\n",
                   kPackageBytes / 1'000'000, seconds, static_cast<double>(kPackageBytes) / 1e6 / seconds);
    }
    std::fflush(stdout);
}

/// The server's memory with the slow downloads open, half of them over TLS.
bool SlowDownloads(const ServerProgram& server) {
    RoughClients downloads(2);
    const RoughTarget secure{server.Port(), true}, plain{server.SitePort(), false};
    const Clock::time_point begun = Clock::now();
    double mostMebibytes = MemoryOf(server.Process(), "VmRSS:");
    while (downloads.Members() < kSlowDownloads && mostMebibytes <= kMostMebibytesLettingIn) {
        downloads.Add(RoughKind::SlowDownloading, kDownloadBatch / 2, secure);
        downloads.Add(RoughKind::SlowDownloading, kDownloadBatch - kDownloadBatch / 2, plain);
        const bool seated = downloads.AwaitSeated(Clock::now() + kBatchPatience);
        mostMebibytes = std::max(mostMebibytes, MemoryOf(server.Process(), "VmRSS:"));
        if (!seated) break;
    }
    const RoughCounts counts = downloads.Counts(RoughKind::SlowDownloading);
    const bool allIn = downloads.Seated() == kSlowDownloads;
    if (allIn) {
        fmt::print("{} slow downloads began in {:.2f} s\n", kSlowDownloads, SecondsSince(begun));
        for (int look = 0; look < kMemoryLooks; ++look) {
            std::this_thread::sleep_for(1s);
            mostMebibytes = std::max(mostMebibytes, MemoryOf(server.Process(), "VmRSS:"));
        }
    } else {
        fmt::print(
            "no more downloads were let in after {} of them, of which {} began, with the server at {:.0f} "
            "MiB\n",
            downloads.Members(), downloads.Seated(), mostMebibytes);
    }
    fmt::print("the slow downloads took {:.1f} MB in all; {} were cut and {} failed to connect\n",
               static_cast<double>(downloads.Counts(RoughKind::SlowDownloading).bytesReceived) / 1e6,
               counts.cuts, counts.failures);
    const std::string name = "the server's memory with 1,000 slow downloads of 40 MB open";
    const std::string floor = fmt::format("at most {:.1f} MiB", kMostMebibytes);
    if (!allIn) {
        return bench::Figure(name, fmt::format("{:.1f} MiB with {} begun", mostMebibytes, downloads.Seated()),
                             floor, false);
    }
    return bench::AtMost(name, mostMebibytes, kMostMebibytes, "MiB", 1);
}

/// The server's processor time while connections that asked for more than they read have shut their
/// writing side, half of them over TLS.
bool HalfClosers(const ServerProgram& server) {
    RoughClients closers;
    closers.Add(RoughKind::HalfClosing, kHalfClosers / 2, {server.Port(), true});
    closers.Add(RoughKind::HalfClosing, kHalfClosers - kHalfClosers / 2, {server.SitePort(), false});
    if (!closers.AwaitSeated(Clock::now() + kBatchPatience))
        fmt::print("only {} of {} half-closers shut their side\n", closers.Seated(), kHalfClosers);
    std::this_thread::sleep_for(kHalfCloseSettling);
    const double before = ProcessorSeconds(server.Process());
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(kHalfCloseWindow);
    const double share = (ProcessorSeconds(server.Process()) - before) / SecondsSince(start);
    const RoughCounts counts = closers.Counts(RoughKind::HalfClosing);
    fmt::print("the half-closers sent {} bytes and shut {} times; the server cut them {} times\n",
               counts.bytesSent, counts.hangUps, counts.cuts);
    return bench::AtMost("the server's processor time beside 500 half-closed connections that read nothing",
                         share * 100, kMostShareOfCore * 100, "% of a core", 1);
}

/// What 100 connections of a kind that drip after a start of so many bytes, half of them over TLS, cost:
/// the server's processor time for each byte dripped, in µs, counted over a window from their first
/// connection on, their cuts and reconnections included; and after the window, a player's reads over a
/// kept connection beside them.
struct Drips {
    double microsecondsEachByte = 0;
    Reads beside;
};

Drips Drip(const ServerProgram& server, const std::string& certificate, RoughKind kind, size_t startBytes,
           std::string_view name) {
    std::this_thread::sleep_for(kDripSettling);
    RoughClients drippers(2);
    const RoughDrip drip{.startBytes = startBytes, .interval = kDripInterval};
    const double processorBefore = ProcessorSeconds(server.Process());
    const Clock::time_point begun = Clock::now();
    drippers.Add(kind, kDrippers / 2, {server.Port(), true}, drip);
    drippers.Add(kind, kDrippers - kDrippers / 2, {server.SitePort(), false}, drip);
    std::this_thread::sleep_until(begun + kDripWindow);
    const double processor = ProcessorSeconds(server.Process()) - processorBefore;
    const double seconds = SecondsSince(begun);
    const RoughCounts counts = drippers.Counts(kind);
    Drips drips{.microsecondsEachByte = processor * 1e6 / static_cast<double>(counts.bytesDripped)};
    fmt::print("{:<40} {:7.1f} µs a byte; {} bytes in {:.1f} s, {:.0f} a second, cut {} times, {} failed\n",
               name, drips.microsecondsEachByte, counts.bytesDripped, seconds,
               static_cast<double>(counts.bytesDripped) / seconds, counts.cuts, counts.failures);
    drips.beside = PlayerReads(server.Address(), certificate, kReadsBesideDrips, true);
    PrintRound("beside them, on a kept connection", drips.beside);
    return drips;
}

/// A long head and a long body in chunks, each dripped a byte at a time after 60 KB has come at once:
/// what each byte costs the server, beside the same drip after 100 bytes, and a player's reads over a
/// kept connection beside the long ones, beside the same reads alone before and after. On a server of
/// its own, just started: a port keeps the threads that it started for the answers of earlier rounds, and
/// so many would hide what the drips cost a player.
bool Drippers(const std::string& program, const std::string& folder) {
    std::filesystem::create_directory(folder);
    ServerProgram server(program, folder);
    const std::string certificate = folder + "/certificate.pem";
    Reads alone = PlayerReads(server.Address(), certificate, kReadsBesideDrips, true);
    PrintRound("alone, on a kept connection", alone);
    struct Kind {
        RoughKind kind;
        std::string_view name, costFigure, readFigure;
        Drips afterShort, afterLong;
    };
    Kind kinds[] = {
        {.kind = RoughKind::Dripping,
         .name = "a head dripped",
         .costFigure = "the server's processor time for each byte dripped into a head after 60 KB",
         .readFigure = "a player's read on a kept connection beside 100 long heads dripped, median"},
        {.kind = RoughKind::ChunkDripping,
         .name = "1-byte chunks dripped",
         .costFigure = "the same for each byte of a body of 1-byte chunks dripped after 60 KB",
         .readFigure = "a player's read on a kept connection beside 100 long bodies dripped, median"},
    };
    for (Kind& kind : kinds) {
        kind.afterShort = Drip(server, certificate, kind.kind, kShortStartBytes,
                               fmt::format("{} after {} bytes", kind.name, kShortStartBytes));
        kind.afterLong = Drip(server, certificate, kind.kind, kLongStartBytes,
                              fmt::format("{} after {} KB", kind.name, kLongStartBytes / 1024));
    }
    const Reads after = PlayerReads(server.Address(), certificate, kReadsBesideDrips, true);
    PrintRound("alone again, on a kept connection", after);
    alone.Append(after);
    fmt::print("the server ran {:.0f} threads\n", StatusOf(server.Process(), "Threads:"));
    bool passed = true;
    for (const Kind& kind : kinds) {
        passed &= bench::AtMost(kind.costFigure,
                                kind.afterLong.microsecondsEachByte / kind.afterShort.microsecondsEachByte,
                                kMostTimesSlower, "times after 100 bytes");
        passed &=
            bench::AtMost(kind.readFigure, Median(kind.afterLong.beside.seconds) / Median(alone.seconds),
                          kMostTimesSlower, "times alone");
    }
    if (server.Stop(kStopPatience) != 0) fmt::print("the drips' server did not end well\n");
    return passed;
}

/// A newcomer's wait, from connecting to the end of its answer to a small request, in seconds: infinite
/// when it was not served. Its connection is kept where it is given a place to stay.
double Newcomer(const std::string& address, const std::string& certificate,
                std::vector<RawClient>* stay = nullptr) {
    const Clock::time_point start = Clock::now();
    RawClient newcomer(address, certificate, stay != nullptr);
    newcomer.SetPatience(kNewcomerPatience);
    std::optional<std::string> answer;
    try {
        answer = newcomer.Download("/time.asp");
    } catch (const std::exception&) {
        // An answer that does not read is no answer.
    }
    const double seconds = SecondsSince(start);
    if (stay) stay->push_back(std::move(newcomer));
    return answer && answer->find("unix=") != std::string::npos ? seconds : kInfinity;
}

/// New connections to a loopback port at a steady pace, from a thread of its own, that never send a byte;
/// the oldest is let go as each comes once enough are held.
class Flood {
public:
    Flood(int port, double eachSecond) {
        thread_ = std::jthread([=, this](const std::stop_token& stop) {
            std::deque<int> held;
            const auto interval =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / eachSecond));
            for (Clock::time_point next = Clock::now(); !stop.stop_requested(); next += interval) {
                std::this_thread::sleep_until(next);
                const int socket = ConnectWithoutWaiting(port);
                if (socket < 0) continue;
                ++made_;
                held.push_back(socket);
                if (held.size() > kFloodHeld) {
                    close(held.front());
                    held.pop_front();
                }
            }
            for (const int socket : held) close(socket);
        });
    }

    int64_t Made() const { return made_; }

private:
    std::atomic<int64_t> made_ = 0;
    /// Last, so that it ends before what it counts goes.
    std::jthread thread_;
};

/// The server with no file left: newcomers to each port while idle connections hold the files, and
/// their waits beside a flood of new idle connections. On a server of its own, since it cannot be given
/// its files back.
bool OutOfFiles(const std::string& program, const std::string& folder) {
    std::filesystem::create_directory(folder);
    ServerProgram server(program, folder);
    const std::string certificate = folder + "/certificate.pem";
    const std::string addresses[] = {server.SiteAddress(), server.Address()};
    for (const std::string& address : addresses) Newcomer(address, certificate);
    if (!server.LeaveFiles(kFilesLeft))
        throw std::runtime_error("cannot lower the server's limit on open files");
    fmt::print("the server may open {} more files than the {} it holds\n", kFilesLeft, server.OpenFiles());
    bool passed = true;
    const size_t newcomers = std::size(addresses) * kNewcomersEachPort;
    for (const size_t held : kHeldOutOfFiles) {
        SilentConnections silent(server.SitePort(), held);
        const size_t closed = silent.ClosedOnceSettled(held - kFilesLeft);
        // Each stays, so that the next one finds no file either.
        std::vector<RawClient> stay;
        int served = 0;
        double slowest = 0;
        for (const std::string& address : addresses) {
            for (size_t i = 0; i < kNewcomersEachPort; ++i) {
                const double seconds = Newcomer(address, certificate, &stay);
                served += seconds < kInfinity ? 1 : 0;
                slowest = std::max(slowest, seconds);
            }
        }
        std::this_thread::sleep_for(kDripSettling);
        fmt::print(
            "{} idle connections held, of which {} were closed as the rest came: {} of {} newcomers served, "
            "the slowest in {:.1f} ms, and {} more of the idle closed for them\n",
            silent.Size(), closed, served, newcomers, slowest * 1000, silent.Closed() - closed);
        passed &=
            bench::AtLeast(fmt::format("newcomers served out of files beside {} idle connections", held),
                           served, static_cast<double>(newcomers), fmt::format("of {}", newcomers));
        // For the server to let go of them before the next.
        std::this_thread::sleep_for(kDripSettling);
    }

    const Flood flood(server.SitePort(), kFloodEachSecond);
    std::this_thread::sleep_for(kFloodGetsGoing);
    const int64_t madeBefore = flood.Made();
    const Clock::time_point begun = Clock::now();
    Reads waits;
    for (int i = 0; i < kNewcomersInFlood && Clock::now() < begun + kRoundAllowance; ++i) {
        waits.seconds.push_back(Newcomer(addresses[i % std::size(addresses)], certificate));
        waits.failed += waits.seconds.back() < kInfinity ? 0 : 1;
        std::this_thread::sleep_for(kNewcomerPause);
    }
    while (std::ssize(waits.seconds) < kNewcomersInFlood) {
        waits.seconds.push_back(kInfinity);
        ++waits.failed;
    }
    fmt::print("the flood made {:.0f} connections a second\n",
               static_cast<double>(flood.Made() - madeBefore) / SecondsSince(begun));
    PrintRound("a newcomer beside the flood", waits);
    passed &= bench::AtMost("a newcomer's wait out of files beside a flood of new idle connections, median",
                            Median(waits.seconds) * 1000, kMostFloodMedianMilliseconds, "ms", 1);
    passed &= bench::AtMost("the slowest such wait", Slowest(waits) * 1000, kMostFloodMilliseconds, "ms", 1);
    return passed;
}

/// The player's reads beside connections that pipeline requests without pause, and then a stop among them.
/// On a server of its own, on cores of its own: each of the pipeliners' threads has one, and the player
/// one, so that what they do takes nothing from the server that they measure. The reads alone run on the
/// same cores.
bool Pipeliners(const std::string& program, const std::string& folder) {
    const CoreSplit split = CoreSplit::For(kPipelinerThreads);
    fmt::print("{}\n", split.Text());
    std::filesystem::create_directory(folder);
    // A program starts on the cores of the thread that starts it.
    ServerProgram server = [&] {
        const OnCores onServerCores(split.server);
        return ServerProgram(program, folder);
    }();
    const std::string certificate = folder + "/certificate.pem";
    const OnCores onPlayerCores(split.player);
    const Reads alone = PlayerReads(server.Address(), certificate, kReadsEachRound);
    PrintRound("alone, before the pipeliners", alone);
    RoughClients pipeliners(split.clients);
    pipeliners.Add(RoughKind::Pipelining, kPipeliners, {server.Port(), true});
    const Clock::time_point begun = Clock::now();
    if (!pipeliners.AwaitSeated(begun + kBatchPatience))
        fmt::print("only {} of {} pipeliners came in\n", pipeliners.Seated(), kPipeliners);
    std::this_thread::sleep_for(kPipelinersGetGoing);
    const double processorBefore = ProcessorSeconds(server.Process());
    const Clock::time_point reading = Clock::now();
    const Reads beside = PlayerReads(server.Address(), certificate, kReadsEachRound);
    PrintRound(fmt::format("beside {} pipeliners", kPipeliners), beside);
    fmt::print("meanwhile the server ran {:.0f} threads and used {:.1f} cores\n",
               StatusOf(server.Process(), "Threads:"),
               (ProcessorSeconds(server.Process()) - processorBefore) / SecondsSince(reading));
    const RoughCounts counts = pipeliners.Counts(RoughKind::Pipelining);
    fmt::print("the pipeliners had {} answers, {:.0f} a second, and were cut {} times\n", counts.answers,
               static_cast<double>(counts.answers) / SecondsSince(begun), counts.cuts);

    const double times = Median(beside.seconds) / Median(alone.seconds);
    bool passed = bench::AtMost("a player's read beside 80 pipelining connections, median", times,
                                kMostTimesSlower, "times alone");
    passed &= bench::AtMost("the slowest read beside the pipeliners", Slowest(beside), kMostSeconds, "s", 3);

    const Clock::time_point stopping = Clock::now();
    const std::optional<int> status = server.Stop(kStopPatience);
    const double seconds = SecondsSince(stopping);
    const std::string name = "a stop beside the 80 pipelining connections";
    const std::string floor = fmt::format("at most {:.2f} s", kMostStopSeconds);
    if (!status) {
        fmt::print("the server had not ended {:.0f} s after SIGTERM, and was killed\n", seconds);
        return bench::Figure(name, fmt::format("over {:.0f} s", seconds), floor, false);
    }
    if (*status != 0) {
        return bench::Figure(name, fmt::format("{:.2f} s, exit status {}", seconds, *status), floor, false) &&
               passed;
    }
    return bench::AtMost(name, seconds, kMostStopSeconds, "s") && passed;
}

/// What a window of the shares puts on one port of a server of its own: downloads of the package as fast
/// as they come, players who ask again the moment they are answered, and pipeliners. Newcomers come to the
/// same port, one after another, as the window opens.
struct ShareLoad {
    std::string name;
    size_t downloads = 0;
    size_t players = 0;
    size_t pipeliners = 0;
    bool tls = false;
};

/// What a window measured.
struct Shares {
    /// In MB/s, each download's over the window.
    std::vector<double> speeds;
    int64_t packages = 0;
    double answersEachSecond = 0;
    Reads newcomers;
    double stopSeconds = kInfinity;
    /// Ended with status 0 within the patience.
    bool stopped = false;
};

/// Bytes over seconds, in MB/s.
double MegabytesEachSecond(int64_t bytes, double seconds) {
    return static_cast<double>(bytes) / 1e6 / seconds;
}

/// One window of the shares, on a server of its own, just started on the split's cores for the server,
/// since a port keeps the threads that an earlier load started, and they would change the shares. The
/// downloads and the players have lanes of their own, one of each on each of the clients' cores, so that
/// a lane that reads a download's burst holds up no player's next request. Once the load has got going,
/// the newcomers come, and the window runs on until its end; then the server is stopped under the load.
Shares ShareWindow(const std::string& program, const std::string& folder, const std::string& package,
                   const CoreSplit& split, const ShareLoad& load) {
    std::filesystem::create_directory(folder);
    std::filesystem::create_hard_link(package, folder + "/game.apk");
    ServerProgram server = [&] {
        const OnCores onServerCores(split.server);
        return ServerProgram(program, folder);
    }();
    const std::string certificate = folder + "/certificate.pem";
    const std::string address = load.tls ? server.Address() : server.SiteAddress();
    const RoughTarget port{load.tls ? server.Port() : server.SitePort(), load.tls};
    // The port's first answer, which may find the server still setting up.
    Newcomer(address, certificate);

    const RoughKind asking = load.pipeliners > 0 ? RoughKind::Pipelining : RoughKind::Asking;
    RoughClients downloads(split.clients), players(split.clients);
    downloads.Add(RoughKind::Downloading, load.downloads, port);
    players.Add(asking, load.players + load.pipeliners, port);
    const Clock::time_point begun = Clock::now();
    for (const RoughClients* clients : {&downloads, &players}) {
        if (!clients->AwaitSeated(begun + kBatchPatience))
            fmt::print("only {} of {} clients came in\n", clients->Seated(), clients->Members());
    }
    const bool loaded = downloads.Members() + players.Members() > 0;
    if (loaded) std::this_thread::sleep_for(kSharesGetGoing);

    const std::vector<int64_t> bytesBefore = downloads.ReceivedByEach(RoughKind::Downloading);
    const int64_t packagesBefore = downloads.Counts(RoughKind::Downloading).answers;
    const int64_t answersBefore = players.Counts(asking).answers;
    const double serverBefore = ProcessorSeconds(server.Process());
    const double downloadsBefore = downloads.ProcessorSeconds(), playersBefore = players.ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    Shares shares;
    for (int i = 0; i < kNewcomersEachWindow; ++i) {
        shares.newcomers.seconds.push_back(Newcomer(address, certificate));
        shares.newcomers.failed += shares.newcomers.seconds.back() < kInfinity ? 0 : 1;
        std::this_thread::sleep_for(kNewcomerPause);
    }
    if (loaded) std::this_thread::sleep_until(start + kShareWindow);
    const double seconds = SecondsSince(start);
    const std::vector<int64_t> bytesAfter = downloads.ReceivedByEach(RoughKind::Downloading);
    for (size_t i = 0; i < bytesAfter.size(); ++i)
        shares.speeds.push_back(MegabytesEachSecond(bytesAfter[i] - bytesBefore[i], seconds));
    shares.packages = downloads.Counts(RoughKind::Downloading).answers - packagesBefore;
    shares.answersEachSecond = static_cast<double>(players.Counts(asking).answers - answersBefore) / seconds;
    const double serverCores = (ProcessorSeconds(server.Process()) - serverBefore) / seconds;
    const double downloadsCores = (downloads.ProcessorSeconds() - downloadsBefore) / seconds;
    const double playersCores = (players.ProcessorSeconds() - playersBefore) / seconds;
    const double threads = StatusOf(server.Process(), "Threads:");
    const RoughCounts downloadCounts = downloads.Counts(RoughKind::Downloading);
    const RoughCounts askingCounts = players.Counts(asking);

    const Clock::time_point stopping = Clock::now();
    const std::optional<int> status = server.Stop(kStopPatience);
    shares.stopSeconds = SecondsSince(stopping);
    shares.stopped = status == 0;

    fmt::print("{}, over {:.1f} s:\n", load.name, seconds);
    if (!shares.speeds.empty()) {
        fmt::print(
            "  downloads at {:.1f} MB/s each at the median, {:.1f} the slowest, {:.1f} the fastest; {} "
            "packages done, {} cut, {} failed\n",
            Median(shares.speeds), std::ranges::min(shares.speeds), std::ranges::max(shares.speeds),
            shares.packages, downloadCounts.cuts, downloadCounts.failures);
    }
    if (players.Members() > 0) {
        fmt::print("  {} {:.0f} answers a second, cut {} times, {} failed\n",
                   load.pipeliners > 0 ? "pipeliners" : "players", shares.answersEachSecond,
                   askingCounts.cuts, askingCounts.failures);
    }
    fmt::print("  newcomers in {:.2f} ms at the median, {:.2f} ms the slowest",
               Median(shares.newcomers.seconds) * 1000, Slowest(shares.newcomers) * 1000);
    if (shares.newcomers.failed > 0) fmt::print(", {} failed", shares.newcomers.failed);
    fmt::print(
        "\n  the server ran {:.0f} threads on {:.1f} cores; the clients used {:.2f} of their {} cores for "
        "the downloads and {:.2f} for the players\n",
        threads, serverCores, downloadsCores, split.clients.size(), playersCores);
    if (status) {
        fmt::print("  the stop took {:.3f} s, exit status {}\n", shares.stopSeconds, *status);
    } else {
        fmt::print("  the server had not ended {:.0f} s after SIGTERM, and was killed\n", shares.stopSeconds);
    }
    std::fflush(stdout);
    return shares;
}

/// How a port shares its turns among connections that each have more to do, readers and writers alike,
/// and a newcomer: each download's speed beside players who ask without pause, plain and over TLS, the
/// slowest among many more of both, the players' answers beside the downloads, and a newcomer's wait
/// beside downloads and beside pipeliners, each beside the same alone; and a stop under each load. Each
/// window's server serves the package of the whole benchmark.
bool SharesRound(const std::string& program, const std::string& package, const std::string& folder) {
    const CoreSplit split = CoreSplit::For(kShareClientThreads);
    fmt::print("{}\n", split.Text());
    const OnCores onPlayerCores(split.player);
    std::filesystem::create_directory(folder);
    int windows = 0;
    std::vector<std::pair<std::string, double>> stops;
    bool stoppedWell = true;
    const auto window = [&](ShareLoad load) {
        const Shares shares =
            ShareWindow(program, fmt::format("{}/{}", folder, windows++), package, split, load);
        if (load.downloads + load.players + load.pipeliners > 0) {
            stops.emplace_back(load.name, shares.stopSeconds);
            stoppedWell &= shares.stopped;
        }
        return shares;
    };
    // Before the loads and again after them, so that a machine that grew busier or quieter meanwhile
    // moves the yardstick with it.
    Reads plainAlone, secureAlone;
    const auto newcomersAlone = [&](std::string_view when) {
        plainAlone.Append(window({.name = fmt::format("newcomers alone{}, plain", when)}).newcomers);
        secureAlone.Append(
            window({.name = fmt::format("newcomers alone{}, over TLS", when), .tls = true}).newcomers);
    };
    newcomersAlone("");
    struct Port {
        bool tls;
        std::string_view name;
        Shares downloads, players, both;
    };
    Port ports[] = {{.tls = false, .name = "plain"}, {.tls = true, .name = "over TLS"}};
    for (Port& port : ports) {
        port.downloads = window({.name = fmt::format("{} downloads alone, {}", kShareDownloads, port.name),
                                 .downloads = kShareDownloads,
                                 .tls = port.tls});
        port.players = window({.name = fmt::format("{} players alone, {}", kSharePlayers, port.name),
                               .players = kSharePlayers,
                               .tls = port.tls});
        port.both = window({.name = fmt::format("{} downloads beside {} players, {}", kShareDownloads,
                                                kSharePlayers, port.name),
                            .downloads = kShareDownloads,
                            .players = kSharePlayers,
                            .tls = port.tls});
    }
    const Shares manyAlone = window(
        {.name = fmt::format("{} downloads alone, plain", kManyDownloads), .downloads = kManyDownloads});
    const Shares manyBoth =
        window({.name = fmt::format("{} downloads beside {} players, plain", kManyDownloads, kManyPlayers),
                .downloads = kManyDownloads,
                .players = kManyPlayers});
    const Shares pipelined = window({.name = fmt::format("{} pipeliners, over TLS", kSharePipeliners),
                                     .pipeliners = kSharePipeliners,
                                     .tls = true});
    newcomersAlone(" again");

    bool passed = true;
    for (const Port& port : ports) {
        passed &= bench::AtLeast(
            fmt::format("each download's speed beside {} players asking without pause, {}, median",
                        kSharePlayers, port.name),
            Median(port.both.speeds) / Median(port.downloads.speeds), kLeastMedianShare, "times alone", 2);
    }
    passed &= bench::AtLeast(
        fmt::format("the slowest of {} downloads beside {} players, plain", kManyDownloads, kManyPlayers),
        std::ranges::min(manyBoth.speeds) / Median(manyAlone.speeds), kLeastSlowestShare,
        "times the median alone", 2);
    for (const Port& port : ports) {
        passed &= bench::AtLeast(
            fmt::format("the players' answers a second beside {} downloads, {}", kShareDownloads, port.name),
            port.both.answersEachSecond / port.players.answersEachSecond, kLeastAnswersShare, "times alone",
            2);
    }
    const double newcomerAlone = Median(secureAlone.seconds);
    fmt::print(
        "newcomers alone, before and after the loads: plain {:.2f} ms at the median, over TLS {:.2f} ms\n",
        Median(plainAlone.seconds) * 1000, newcomerAlone * 1000);
    passed &= bench::AtMost(
        fmt::format("a newcomer's connection, handshake and answer beside {} downloads over TLS, median",
                    kShareDownloads),
        Median(ports[1].downloads.newcomers.seconds) / newcomerAlone, kMostTimesSlower, "times alone");
    passed &=
        bench::AtMost(fmt::format("the same beside {} pipeliners, median", kSharePipeliners),
                      Median(pipelined.newcomers.seconds) / newcomerAlone, kMostTimesSlower, "times alone");
    const auto slowest = std::ranges::max_element(stops, {}, &std::pair<std::string, double>::second);
    const std::string name = "the slowest stop under the loads of the shares";
    const std::string floor = fmt::format("at most {:.2f} s", kMostStopSeconds);
    if (!stoppedWell) {
        passed &= bench::Figure(name, "a stop that did not end well", floor, false);
    } else {
        fmt::print("the slowest stop was under {}\n", slowest->first);
        passed &= bench::AtMost(name, slowest->second, kMostStopSeconds, "s");
    }
    return passed;
}

/// The rounds in the order they run, by the names that pick them on the command line.
constexpr std::string_view kRounds[] = {"crowd",        "downloads",  "half-closers", "drips",
                                        "out-of-files", "pipeliners", "shares"};

bool Measure(const std::string& program, const std::string& folder, const std::vector<std::string>& only) {
    const auto runs = [&](std::string_view round) {
        return only.empty() || std::ranges::find(only, round) != only.end();
    };
    const Clock::time_point begun = Clock::now();
    if (constexpr size_t kWanted = kIdle + kSlow + 256; !RaiseOwnFileLimit(kWanted))
        throw std::runtime_error(
            fmt::format("the crowd needs {} open files, and the system allows fewer", kWanted));
    WritePackage(folder + "/game.apk");
    ServerProgram server(program, folder);
    const std::string certificate = folder + "/certificate.pem";
    bool passed = true;
    if (runs("crowd")) passed &= CrowdRounds(server, certificate);
    if (runs("downloads")) {
        FastDownload(server, certificate);
        passed &= SlowDownloads(server);
    }
    if (runs("half-closers")) passed &= HalfClosers(server);
    if (server.Stop(kStopPatience) != 0) fmt::print("the server did not end well\n");
    if (runs("drips")) passed &= Drippers(program, folder + "/drips");
    if (runs("out-of-files")) passed &= OutOfFiles(program, folder + "/out_of_files");
    if (runs("pipeliners")) passed &= Pipeliners(program, folder + "/pipeliners");
    if (runs("shares")) passed &= SharesRound(program, folder + "/game.apk", folder + "/shares");
    fmt::print("the whole benchmark took {:.0f} s\n", SecondsSince(begun));
    return passed;
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) {
    std::string program = SERVER_PROGRAM;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--only" && i + 1 < argc &&
            std::ranges::find(lumaloo::kRounds, std::string_view(argv[i + 1])) !=
                std::end(lumaloo::kRounds)) {
            only.emplace_back(argv[++i]);
        } else if (!word.starts_with("--")) {
            program = word;
        } else {
            std::string names;
            for (const std::string_view round : lumaloo::kRounds) names += fmt::format("|{}", round);
            fmt::print(stderr, "usage: crowd_bench [--only {}]... [SERVER]\n", names.substr(1));
            return 2;
        }
    }
    return lumaloo::bench::RunInNewFolder(
        "crowd_bench", [&](const std::string& folder) { return lumaloo::Measure(program, folder, only); });
}
