/*
 * Runs posted work on threads that are started on demand. Post queues work and may add a thread,
 * Serve takes work out in order, and Stop ends both. The mutex guards the shared state, but the
 * work itself runs outside it.
 */
#include "server/http/worker_pool.hpp"

#include <algorithm>

namespace lumaloo::server {

WorkerPool::WorkerPool(size_t mostThreads) : mostThreads_(std::max<size_t>(mostThreads, 1)) {}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Post(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(work));
        // A woken thread counts as idle until it has the lock again, so one idle thread with two
        // pieces queued still calls for another.
        if (idle_ < queue_.size() && threads_.size() < mostThreads_)
            threads_.emplace_back([this] { Serve(); });
    }
    posted_.notify_one();
}

void WorkerPool::Stop() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    posted_.notify_all();
    // Post adds no thread once stopping_ is set, so the list holds still without the lock.
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
    // What the dropped work holds is let go here, outside the lock.
}

void WorkerPool::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
    }
}

}  // namespace lumaloo::server
