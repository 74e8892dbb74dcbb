#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumaloo::server {

/// What waits on a socket of the loop.
class Watcher {
public:
    /// On a thread of the loop, and for each watcher on one thread at a time.
    virtual void OnReady() = 0;

protected:
    ~Watcher() = default;
};

/// The threads of a port, which wait on all of its sockets at once. Each socket is watched for one
/// readiness at a time and handed to one thread, which takes a turn on it before it waits again:
/// reading, answering and writing, up to a bounded share of work. A socket therefore needs no lock and
/// no hand-over between threads, a client who sends nothing holds none of them, and one who sends
/// without pause takes its turn like the others. While every thread is answering, so that none is left
/// to wait on the sockets, one more starts, up to a most.
///
/// Turns are shared by connection, and a connection's place depends on whether it is new, not on which
/// way it waits. The regulars, which have had a request answered, wait in one queue in the order they
/// became ready, whether to be read or written, so that each has a turn as often as any other however
/// many of them read or write. The newcomers, the port's own socket among them, wait in a queue of their
/// own, which a thread looks at first unless its last turn was a newcomer's. So a newcomer's every step,
/// accepted, through its handshake and its first request, waits for at most the turns in hand and one
/// more, however many regulars have more to do; and a flood of newcomers takes at most half the turns.
class EventLoop {
public:
    /// `tick` runs now and then on some thread, at least once an interval.
    EventLoop(size_t mostThreads, std::chrono::milliseconds interval, std::function<void()> tick);
    ~EventLoop();

    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    enum class Readiness { Readable, Writable };
    /// A socket stands among the newcomers until it is first watched as a regular, and never again after.
    enum class Standing { Newcomer, Regular };
    /// Hands the socket to a thread once it is ready, behind every socket of its standing that is ready
    /// already. Until then the caller must leave the watcher alone, since another thread may take it at
    /// once. Closing the socket ends the watching. A watcher that has had its turn, and has more to do,
    /// waits to be writable: that puts it at the back of the queue at once, or holds it until its client
    /// reads.
    void Watch(int socket, Watcher& watcher, Readiness readiness, Standing standing);

    void Start();
    /// Around the answering of a request.
    void BeginAnswer();
    void EndAnswer() { --answering_; }
    /// Returns once every thread has finished what it was doing, an answer included.
    void Stop();

private:
    friend class AnswerWaits;

    void BeginWait();
    void EndWait() { --waiting_; }
    /// Once every thread is answering, and fewer than the cores are working.
    void AddThreadIfWanted();
    void AddThread();
    void Run();

    /// The set that the threads wait on: the regulars, the newcomers' set as one socket, and the stop.
    int regulars_;
    int newcomers_;
    /// Ready from the stop on, for every thread to see.
    int stopEvent_;
    const size_t mostThreads_;
    /// Those that this process may run on.
    const size_t cores_;
    using Clock = std::chrono::steady_clock;
    const Clock::duration interval_;
    std::atomic<Clock::rep> lastTick_ = 0;
    const std::function<void()> tick_;
    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::atomic<size_t> threadCount_ = 0;
    std::atomic<size_t> answering_ = 0;
    /// Of the threads that are answering, those that wait.
    std::atomic<size_t> waiting_ = 0;
    /// Seen by every thread between two turns. It is set under the lock, so that no thread is added after.
    std::atomic<bool> stopping_ = false;
};

}  // namespace lumaloo::server
