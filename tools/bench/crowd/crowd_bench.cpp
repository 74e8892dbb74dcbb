// crowd_bench [SERVER]: a player's enciphered reads while thousands of connections hold the server's port and
// give it nothing to do, beside the same reads with the port to itself, and the server's memory then.
//
// lumaloo-server runs as a program of its own, so that its memory is its own; SERVER names another
// build of it to compare. The crowd is 5,000 connections that never send a byte and 500 that send one
// a second: half of them into a TLS handshake, half into a request after one. Whatever the server closes is
// opened again at once. The player reads its wallet as the game does, with a connection and a handshake for
// each request.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "bench/figures.hpp"
#include "raw_client.hpp"
#include "server_program.hpp"

namespace lumaloo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kIdle = 5000;
constexpr size_t kSlow = 500;
constexpr int kReadsEachRound = 300;
constexpr auto kCrowdTick = 20ms;
constexpr auto kDripInterval = 1s;
/// Beyond the server's deadline for a handshake or a request, so that the slow ones are cut and come
/// back at least once while the player reads.
constexpr auto kSecondRoundAfter = 12s;
constexpr double kMostTimesSlower = 1.5;
constexpr double kMostSeconds = 1;
constexpr double kMostMebibytes = 150;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The first bytes that a TLS client sends, made by a client that never hears back.
std::string ClientHello(SSL_CTX* context) {
    const Owned<SSL> tls(SSL_new(context), &SSL_free);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), in, out);
    SSL_connect(tls.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    return {bytes, static_cast<size_t>(size)};
}

/// Connections that hold sockets of the server and give it no request to answer. Those that the server
/// closes are opened again, so that the crowd stays whole.
class Crowd {
public:
    Crowd(int port, size_t idle, size_t slow)
        : port_(port),
          context_(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free),
          hello_(ClientHello(context_.get())) {
        std::mt19937 chance(1);
        std::uniform_int_distribution<int> offset(0, 999);
        members_.resize(idle + slow);
        for (size_t i = 0; i < members_.size(); ++i) {
            Member& member = members_[i];
            member.kind = i < idle ? Kind::Idle : i < idle + slow / 2 ? Kind::Handshaking : Kind::Requesting;
            member.due = Clock::now() + std::chrono::milliseconds(offset(chance));
            Open(member);
        }
        thread_ = std::jthread([this](const std::stop_token& stop) { Hold(stop); });
    }

    ~Crowd() {
        thread_ = {};
        for (Member& member : members_) Close(member);
    }

    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    int Reopened() const { return reopened_; }
    int BytesSent() const { return bytesSent_; }

private:
    enum class Kind { Idle, Handshaking, Requesting };

    struct Member {
        Kind kind = Kind::Idle;
        int socket = -1;
        Owned<SSL> tls{nullptr, &SSL_free};
        size_t sent = 0;
        Clock::time_point due;
    };

    void Open(Member& member) {
        member.socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port_))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(member.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error(fmt::format("cannot connect: {}", std::strerror(errno)));
        member.sent = 0;
        if (member.kind != Kind::Requesting) return;
        member.tls.reset(SSL_new(context_.get()));
        SSL_set_fd(member.tls.get(), member.socket);
        if (SSL_connect(member.tls.get()) != 1) throw std::runtime_error("no TLS handshake");
    }

    static void Close(Member& member) {
        member.tls.reset();
        if (member.socket >= 0) close(member.socket);
        member.socket = -1;
    }

    /// The slow ones get their byte; whatever the server has closed is opened again.
    void Hold(const std::stop_token& stop) {
        static constexpr std::string_view kRequest =
            "POST /api/advertising/interfaceProcessor HTTP/1.1\r\nHost: crowd\r\nContent-Length: 100000\r\n";
        std::vector<pollfd> waits(members_.size());
        while (!stop.stop_requested()) {
            for (size_t i = 0; i < members_.size(); ++i)
                waits[i] = {members_[i].socket, POLLIN | POLLRDHUP, 0};
            poll(waits.data(), waits.size(), 0);
            const Clock::time_point now = Clock::now();
            for (size_t i = 0; i < members_.size(); ++i) {
                Member& member = members_[i];
                if (waits[i].revents != 0) {
                    // The server says nothing to these until it hangs up.
                    Close(member);
                    Open(member);
                    ++reopened_;
                    continue;
                }
                if (member.kind == Kind::Idle || now < member.due) continue;
                member.due += kDripInterval;
                if (member.kind == Kind::Handshaking) {
                    send(member.socket, &hello_[member.sent++ % hello_.size()], 1, MSG_NOSIGNAL);
                } else {
                    SSL_write(member.tls.get(), &kRequest[member.sent++ % kRequest.size()], 1);
                }
                ++bytesSent_;
            }
            std::this_thread::sleep_for(kCrowdTick);
        }
    }

    const int port_;
    Owned<SSL_CTX> context_;
    const std::string hello_;
    std::vector<Member> members_;
    std::atomic<int> reopened_ = 0, bytesSent_ = 0;
    std::jthread thread_;
};

int PortOf(const std::string& address) {
    const size_t colon = address.rfind(':');
    return std::atoi(address.c_str() + colon + 1);
}

/// Seconds for each read of the player's wallet, each over a connection of its own.
std::vector<double> PlayerReads(const std::string& address, const std::string& certificate, int count) {
    RawClient player(address, certificate, false);
    player.FetchKey();
    player.Register("player");
    const std::string envelope = player.Envelope("prv/userInfoExtends").dump();
    std::vector<double> seconds;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        if (player.Post(envelope)["code"] != 1) throw std::runtime_error("a read of the wallet failed");
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return seconds;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

void Append(std::vector<double>& to, const std::vector<double>& more) {
    to.insert(to.end(), more.begin(), more.end());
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

void PrintRound(const char* name, const std::vector<double>& seconds) {
    fmt::print("{:<40} median {:6.2f} ms, slowest {:7.2f} ms\n", name, Median(seconds) * 1000,
               *std::ranges::max_element(seconds) * 1000);
    std::fflush(stdout);
}

bool Measure(const std::string& program, const std::string& folder) {
    RaiseOpenFileLimit(kIdle + kSlow + 256);
    ServerProgram server(program, folder);
    const std::string certificate = folder + "/certificate.pem";
    const size_t restingFiles = OpenFiles(server.Process());

    std::vector<double> alone, crowded;
    Append(alone, PlayerReads(server.Address(), certificate, kReadsEachRound));
    PrintRound("alone", alone);
    double mostMebibytes = 0;
    {
        const Clock::time_point begun = Clock::now();
        const Crowd crowd(PortOf(server.Address()), kIdle, kSlow);
        fmt::print("the crowd of {} came in {:.2f} s; the server holds {} more files\n", kIdle + kSlow,
                   std::chrono::duration<double>(Clock::now() - begun).count(),
                   OpenFiles(server.Process()) - restingFiles);
        const Clock::time_point held = Clock::now();
        for (const auto round : {0s, kSecondRoundAfter}) {
            std::this_thread::sleep_until(held + round);
            const std::vector<double> reads = PlayerReads(server.Address(), certificate, kReadsEachRound);
            PrintRound("with the crowd", reads);
            Append(crowded, reads);
            mostMebibytes = std::max(mostMebibytes, MemoryOf(server.Process(), "VmRSS:"));
        }
        fmt::print("the crowd was cut and came back {} times, and sent {} bytes\n", crowd.Reopened(),
                   crowd.BytesSent());
    }
    const std::vector<double> after = PlayerReads(server.Address(), certificate, kReadsEachRound);
    PrintRound("alone again", after);
    Append(alone, after);
    fmt::print("the server's resident memory: {:.1f} MiB at most with the crowd, {:.1f} MiB at its peak\n",
               mostMebibytes, MemoryOf(server.Process(), "VmHWM:"));

    const double times = Median(crowded) / Median(alone);
    const double slowest = *std::ranges::max_element(crowded);
    bool passed = bench::AtMost("a player's read beside 5,000 idle and 500 slow connections, median", times,
                                kMostTimesSlower, "times alone");
    passed &= bench::AtMost("the slowest such read", slowest, kMostSeconds, "s", 3);
    passed &=
        bench::AtMost("the server's memory with the 5,500 held", mostMebibytes, kMostMebibytes, "MiB", 1);
    return passed;
}

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) {
    return lumaloo::bench::RunInNewFolder("crowd_bench", [&](const std::string& folder) {
        return lumaloo::Measure(argc > 1 ? argv[1] : SERVER_PROGRAM, folder);
    });
}
