#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace asio {
class io_context;
}

namespace lumaloo::server {

/// The threads that run a port's loop of events. The thread that reads a request also answers it, which
/// spares the answer a hand-over to another thread; while every thread is answering, so that none is
/// left to wait on the sockets, one more starts, up to a most.
class LoopThreads {
public:
    LoopThreads(asio::io_context& loop, size_t mostThreads) : loop_(loop), mostThreads_(mostThreads) {}
    ~LoopThreads() { Stop(); }

    LoopThreads(const LoopThreads&) = delete;
    LoopThreads& operator=(const LoopThreads&) = delete;

    void Start();
    /// Around the answering of a request, on a thread of the loop.
    void BeginAnswer();
    void EndAnswer() { --answering_; }
    /// Stops the loop, and returns when no thread runs anything any more.
    void Stop();

private:
    void AddThread();

    asio::io_context& loop_;
    const size_t mostThreads_;
    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::atomic<size_t> answering_ = 0;
    bool stopped_ = false;
};

}  // namespace lumaloo::server
