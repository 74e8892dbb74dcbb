#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "cores.hpp"

struct ssl_ctx_st;

namespace lumaloo {

/// What a rough client does to the server. Each stands for a kind of client that a server on the open
/// network meets, and that must cost it little. Whatever the server closes is opened again.
enum class RoughKind {
    /// Connects and sends nothing.
    Idle,
    /// Sends the start of a TLS handshake a byte at a time, and so never finishes it.
    Handshaking,
    /// Finishes its handshake, if the port speaks TLS, and then sends the head of a request a byte at a
    /// time: after the request line and a few fields, field after field of padding, with no end.
    Dripping,
    /// As the dripping one, but with a whole head that says its body comes in chunks, and then chunks of
    /// one byte each, with no end.
    ChunkDripping,
    /// Keeps many small requests in flight, and reads their answers as fast as they come.
    Pipelining,
    /// Asks for the package a few times, shuts its writing side and reads nothing, until the server gives
    /// up on it. A package of a few MB or more overflows the sockets' buffers.
    HalfClosing,
    /// Connects, sends part of a request or a whole one, and resets the connection; again and again.
    Resetting,
    /// Downloads the package through a small window, a few KB at a time, so that it lasts.
    SlowDownloading,
    /// Keeps one small request in flight on a kept connection, as a player who asks again the moment it
    /// is answered: reads the whole answer and sends the next request at once.
    Asking,
    /// Downloads the package as fast as it comes, through the system's usual window, on a kept
    /// connection, and asks for it again as soon as it has the whole of it.
    Downloading,
};

/// A loopback port of the server, and whether it speaks TLS. Certificates are not checked.
struct RoughTarget {
    int port = 0;
    bool tls = false;
};

/// How the kinds that send their bytes one at a time send them: so many at once, as soon as they can,
/// and then one at a time at this pace. A connection that is made again starts from its first byte.
struct RoughDrip {
    size_t startBytes = 0;
    std::chrono::microseconds interval = std::chrono::seconds(1);
};

/// What the clients of one kind have done so far.
struct RoughCounts {
    /// Connections made, TLS handshakes included where the kind makes them.
    int64_t connections = 0;
    /// Connections that the server closed or reset.
    int64_t cuts = 0;
    /// Connections that could not be made, handshakes that failed and answers that did not read.
    int64_t failures = 0;
    /// Whole answers read; for slow downloads, those begun.
    int64_t answers = 0;
    /// Resets sent, or writing sides shut.
    int64_t hangUps = 0;
    int64_t bytesSent = 0;
    /// Of those, the bytes sent one at a time.
    int64_t bytesDripped = 0;
    int64_t bytesReceived = 0;
};

/// Rough clients of the server on non-blocking sockets, driven by threads of their own, each of which
/// waits on its share of the sockets at once. Members can be added while they run.
class RoughClients {
public:
    using Clock = std::chrono::steady_clock;

    explicit RoughClients(size_t threads = 1);
    /// A thread for each set of cores, held to them.
    explicit RoughClients(const std::vector<CoreSet>& threadCores);
    /// Closes every connection.
    ~RoughClients();

    RoughClients(const RoughClients&) = delete;
    RoughClients& operator=(const RoughClients&) = delete;

    /// From any thread. They start within a turn of their thread. Only the kinds that send a byte at a
    /// time heed the drip.
    void Add(RoughKind kind, size_t count, RoughTarget target, RoughDrip drip = {});
    /// Whether every member added so far has reached what it is there to do at least once: connected,
    /// through its handshake or, for downloads, into the answer. Waits until the deadline for that.
    bool AwaitSeated(Clock::time_point deadline) const;
    /// Members that have been seated.
    size_t Seated() const { return seated_; }
    size_t Members() const { return members_; }
    RoughCounts Counts(RoughKind kind) const;
    /// The bytes that each member of the kind has received so far, in the order that they were added, so
    /// that each one's speed over a while can be told apart from the others'.
    std::vector<int64_t> ReceivedByEach(RoughKind kind) const;
    /// The processor time that the threads have taken so far, in seconds: the most that they can take is
    /// a second a second each, and a figure near it weighs the clients and not the server.
    double ProcessorSeconds() const;

private:
    struct Member;
    struct Tally;
    class Lane;

    RoughClients(size_t threads, const std::vector<CoreSet>& threadCores);

    std::shared_ptr<ssl_ctx_st> tls_;
    /// The first bytes that a TLS client sends, for those that never get further.
    std::string hello_;
    std::vector<std::unique_ptr<Tally>> tallies_;
    mutable std::mutex adding_;
    /// Every member, in the order added, for its own count; the lanes own them.
    std::vector<const Member*> each_;
    std::mt19937 chance_{1};
    size_t nextLane_ = 0;
    std::atomic<size_t> members_ = 0;
    std::atomic<size_t> seated_ = 0;
    /// Last, so that their threads end before anything that they use goes.
    std::vector<std::unique_ptr<Lane>> lanes_;
};

}  // namespace lumaloo
