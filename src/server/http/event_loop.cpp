#include "server/http/event_loop.hpp"

#include <stdexcept>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace lumaloo::server {

EventLoop::EventLoop(size_t mostThreads, std::chrono::milliseconds interval, std::function<void()> tick)
    : epoll_(epoll_create1(EPOLL_CLOEXEC)),
      stopEvent_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      mostThreads_(mostThreads),
      interval_(interval),
      tick_(std::move(tick)) {
    // Not one-shot: every thread wakes to it.
    epoll_event stop{.events = EPOLLIN, .data = {.ptr = nullptr}};
    if (epoll_ < 0 || stopEvent_ < 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, stopEvent_, &stop) != 0)
        throw std::runtime_error("cannot wait on sockets");
}

EventLoop::~EventLoop() {
    Stop();
    close(stopEvent_);
    close(epoll_);
}

void EventLoop::Watch(int socket, Watcher& watcher, Readiness readiness) {
    epoll_event wanted{
        .events = EPOLLONESHOT | EPOLLRDHUP | (readiness == Readiness::Readable ? EPOLLIN : EPOLLOUT),
        .data = {.ptr = &watcher}};
    // A socket is added the first time, and armed again after that.
    if (epoll_ctl(epoll_, EPOLL_CTL_MOD, socket, &wanted) != 0)
        epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &wanted);
}

void EventLoop::Start() {
    const std::lock_guard lock(mutex_);
    AddThread();
}

void EventLoop::BeginAnswer() {
    const size_t answering = ++answering_;
    const std::lock_guard lock(mutex_);
    if (answering >= threads_.size() && threads_.size() < mostThreads_ && !stopped_) AddThread();
}

void EventLoop::Stop() {
    {
        const std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stopEvent_, &one, sizeof one);
    // No thread is added once stopped, so the list stands still.
    for (std::thread& thread : threads_) thread.join();
}

void EventLoop::AddThread() {
    threads_.emplace_back([this] { Run(); });
}

void EventLoop::Run() {
    const auto timeout =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(interval_).count());
    for (;;) {
        epoll_event ready{};
        const int count = epoll_wait(epoll_, &ready, 1, timeout);
        if (count == 1 && ready.data.ptr == nullptr) return;
        if (count == 1) static_cast<Watcher*>(ready.data.ptr)->OnReady();
        // Whichever thread finds the interval over takes the tick.
        const Clock::rep now = Clock::now().time_since_epoch().count();
        Clock::rep last = lastTick_;
        if (now - last >= interval_.count() && lastTick_.compare_exchange_strong(last, now)) tick_();
    }
}

}  // namespace lumaloo::server
