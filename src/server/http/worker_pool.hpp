#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumaloo::server {

/// A few threads for the work that cannot wait on a socket: deciphering and the database. It rests on
/// none and starts another, up to its most, whenever work finds every thread busy.
class WorkerPool {
public:
    explicit WorkerPool(size_t mostThreads);
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Work posted after Stop is dropped.
    void Post(std::function<void()> work);
    /// Drops the work that has not begun, and returns when no work runs any more.
    void Stop();

private:
    void Serve();

    const size_t mostThreads_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace lumaloo::server
