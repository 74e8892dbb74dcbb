// lumaloo-load [SECONDS [SERVER]]: players and rough clients on the server at once for that long (20 s
// unless given), and then a stop among the rough ones. It is there to be run under the thread sanitizer
// (docs/proving.md), and says what each side did.
//
// The server runs as a program of its own, this build's unless SERVER names another. Each player has a
// thread and registers, then calls enciphered routes in turn, half of them over a kept connection and half
// with a connection for each call, as the game makes them. Beside them, on both ports: connections that
// pipeline requests, that shut their writing side and read nothing, that reset, that sit idle or send a
// byte a second, and slow downloads of a package of a few MB. The exit status is 1 when a player's call
// failed, when the server had not ended a few seconds after SIGTERM, or when it ended with any status but
// 0: a server built with the thread sanitizer ends with 66 once it has reported.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include <fmt/core.h>

#include "raw_client.hpp"
#include "rough_clients.hpp"
#include "server_program.hpp"

namespace lumaloo {
namespace {

using Clock = std::chrono::steady_clock;
using Json = RawClient::Json;
using namespace std::chrono_literals;

constexpr int kDefaultSeconds = 20;
constexpr int kPlayers = 4;
/// Large enough that the half-closers' answers overflow the sockets' buffers.
constexpr size_t kPackageBytes = 4'000'000;
/// Calls are slow under the sanitizer, and slower on a crowded machine.
constexpr auto kPatience = 30s;
constexpr auto kStopPatience = 5s;
constexpr auto kLongestSeating = 30s;

struct Call {
    std::string route;
    Json record;
};

/// What the players call in turn: reads, and a write that issues an advertisement's key.
const std::vector<Call>& Calls() {
    static const std::vector<Call> calls = {
        {"prv/userInfoExtends", Json::object()},
        {"prv/signList", Json::object()},
        {"Advertising/createAds", {{"ad_type", "激励视频广告"}, {"is_pool", 0}}},
        {"prv/userInfo", Json::object()},
    };
    return calls;
}

struct Players {
    std::atomic<int64_t> calls = 0, failures = 0;
    std::mutex mutex;
    std::string firstFailure;

    void Fail(const std::string& what) {
        ++failures;
        const std::lock_guard lock(mutex);
        if (firstFailure.empty()) firstFailure = what;
    }
};

void Play(int index, const ServerProgram& server, const std::string& certificate, Clock::time_point end,
          Players& players) {
    try {
        RawClient player(server.Address(), certificate, index % 2 == 0);
        player.SetPatience(kPatience);
        player.FetchKey();
        player.Register(fmt::format("load-{}", index));
        // The sign-in succeeds once a day, and so only as the first call.
        const std::vector<Call>& calls = Calls();
        for (size_t turn = 0; Clock::now() < end; ++turn) {
            const Call call = turn == 0 ? Call{"prv/sign", {{"id", 1}}} : calls[turn % calls.size()];
            Json answer = player.Call(call.route, call.record);
            ++players.calls;
            if (!answer.is_object() || answer["code"] != 1)
                players.Fail(fmt::format("{} answered {}", call.route, answer.dump().substr(0, 200)));
        }
    } catch (const std::exception& error) {
        players.Fail(fmt::format("player {}: {}", index, error.what()));
    }
}

void WritePackage(const std::string& file) {
    std::mt19937 chance(1);
    std::string bytes(kPackageBytes, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(chance()); });
    std::ofstream(file, std::ios::binary) << bytes;
}

constexpr std::pair<RoughKind, std::string_view> kKinds[] = {
    {RoughKind::Pipelining, "pipelining"},         {RoughKind::HalfClosing, "half-closing"},
    {RoughKind::Resetting, "resetting"},           {RoughKind::Idle, "idle"},
    {RoughKind::Handshaking, "handshaking"},       {RoughKind::Dripping, "dripping"},
    {RoughKind::SlowDownloading, "slow downloads"}};

void PrintCounts(std::string_view name, const RoughCounts& counts) {
    fmt::print(
        "{:<18} {:>6} connections, {:>9} answers, {:>6} cut, {:>6} hung up, {:>4} failed, {:>11} bytes sent, "
        "{:>11} received\n",
        name, counts.connections, counts.answers, counts.cuts, counts.hangUps, counts.failures,
        counts.bytesSent, counts.bytesReceived);
}

bool Load(const std::string& program, const std::string& folder, int seconds) {
    WritePackage(folder + "/game.apk");
    ServerProgram server(program, folder);
    const std::string certificate = folder + "/certificate.pem";
    const RoughTarget secure{server.Port(), true}, plain{server.SitePort(), false};

    const Clock::time_point start = Clock::now();
    Players players;
    std::vector<std::pair<std::string_view, RoughCounts>> counts;
    std::optional<int> status;
    double stopSeconds = 0;
    {
        RoughClients rough(2);
        for (const RoughTarget& port : {secure, plain}) {
            rough.Add(RoughKind::Pipelining, 2, port);
            rough.Add(RoughKind::HalfClosing, 2, port);
            rough.Add(RoughKind::Resetting, 2, port);
            rough.Add(RoughKind::Idle, 10, port);
            rough.Add(RoughKind::Dripping, 2, port);
            rough.Add(RoughKind::SlowDownloading, 1, port);
        }
        rough.Add(RoughKind::Handshaking, 4, secure);
        {
            std::vector<std::jthread> threads;
            threads.reserve(kPlayers);
            for (int i = 0; i < kPlayers; ++i) {
                threads.emplace_back(Play, i, std::cref(server), std::cref(certificate),
                                     start + std::chrono::seconds(seconds), std::ref(players));
            }
        }
        if (!rough.AwaitSeated(start + kLongestSeating))
            fmt::print("only {} of the {} rough clients got going\n", rough.Seated(), rough.Members());
        // What they did until the stop; afterwards they only find the server gone.
        for (const auto& [kind, name] : kKinds) counts.emplace_back(name, rough.Counts(kind));
        const Clock::time_point stopping = Clock::now();
        fmt::print("over {:.1f} s:\n", std::chrono::duration<double>(stopping - start).count());
        status = server.Stop(kStopPatience);
        stopSeconds = std::chrono::duration<double>(Clock::now() - stopping).count();
    }
    fmt::print("{:<18} {:>6} calls, {} failed\n", "players", players.calls.load(), players.failures.load());
    for (const auto& [name, count] : counts) PrintCounts(name, count);

    bool passed = true;
    if (players.failures > 0) {
        fmt::print(stderr, "lumaloo-load: {} of the players' calls failed; the first: {}\n",
                   players.failures.load(), players.firstFailure);
        passed = false;
    }
    if (!status) {
        fmt::print(stderr, "lumaloo-load: the server had not ended {:.0f} s after SIGTERM, and was killed\n",
                   stopSeconds);
        return false;
    }
    fmt::print("the server ended {:.3f} s after SIGTERM, with status {}\n", stopSeconds, *status);
    if (*status != 0) {
        fmt::print(stderr, "lumaloo-load: the server ended with status {}\n", *status);
        passed = false;
    }
    return passed;
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : lumaloo::kDefaultSeconds;
    if (argc > 3 || seconds <= 0) {
        fmt::print(stderr, "usage: lumaloo-load [SECONDS [SERVER]]\n");
        return 2;
    }
    std::string folder = std::filesystem::temp_directory_path() / "lumaloo-load-XXXXXX";
    if (!mkdtemp(folder.data())) {
        fmt::print(stderr, "lumaloo-load: cannot make a data folder\n");
        return 1;
    }
    int status = 0;
    try {
        status = lumaloo::Load(argc > 2 ? argv[2] : SERVER_PROGRAM, folder, seconds) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumaloo-load: {}\n", error.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
