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
/// The sockets that wait to be written, as those that have had their turn and have more to do, are
/// watched apart, and take their turns one at a time among the sockets that have become readable, all
/// of them together as one of those. So a newcomer's every step, accepted, through its handshake and
/// its request, waits for the turn of at most one of them, however many there are.
class EventLoop {
public:
    /// `tick` runs now and then on some thread, at least once an interval.
    EventLoop(size_t mostThreads, std::chrono::milliseconds interval, std::function<void()> tick);
    ~EventLoop();

    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    enum class Readiness { Readable, Writable };
    /// Hands the socket to a thread once it is ready, behind every socket that is ready already of
    /// those that wait for the same. Until then the caller must leave the watcher alone, since another
    /// thread may take it at once. Closing the socket ends the watching. A watcher that has had its
    /// turn, and has more to do, waits to be writable: that puts it at the back of the writers, or holds
    /// it until its client reads.
    void Watch(int socket, Watcher& watcher, Readiness readiness);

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

    int epoll_;
    /// The sockets that wait to be written, watched as one socket of the first set.
    int writers_;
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
