/*
 * Runs one event loop on threads that begin as one and grow in number as answers overlap, until
 * Stop ends them all.
 */
#include "server/http/loop_threads.hpp"

#include <asio/io_context.hpp>

namespace lumaloo::server {

void LoopThreads::Start() {
    const std::lock_guard lock(mutex_);
    AddThread();
}

void LoopThreads::BeginAnswer() {
    const size_t answering = ++answering_;
    const std::lock_guard lock(mutex_);
    // With one thread, the first answer gives 1 >= 1 and starts a second.
    if (answering >= threads_.size() && threads_.size() < mostThreads_ && !stopped_) AddThread();
}

void LoopThreads::Stop() {
    {
        // Let go before the joins, since a thread still running may want it in BeginAnswer.
        const std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        loop_.stop();
    }
    // No thread is added once stopped, so the list stands still.
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

void LoopThreads::AddThread() {
    threads_.emplace_back([&loop = loop_] { loop.run(); });
}

}  // namespace lumaloo::server
