#include "server/http/event_loop.hpp"

#include <algorithm>
#include <stdexcept>

#include <sched.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "server/http/answer_waits.hpp"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#include <sanitizer/tsan_interface.h>
#define LUMALOO_THREAD_SANITIZER
#endif
#endif

namespace lumaloo::server {
namespace {

/// Tells the thread sanitizer how a watcher passes from one thread to the next, which it cannot see for
/// itself: to it, arming a socket again is no release, and the wait that hands the socket to another
/// thread no acquire. Everything that the thread which arms the socket did before comes before what the
/// thread that is handed it does after. The arming call reads the socket before the kernel arms it,
/// and so before any hand-over; the sanitizer is told to leave that call's own reading out, since it
/// cannot be placed in the order. Outside the sanitizer this is nothing.
class HandOver {
public:
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;
#ifdef LUMALOO_THREAD_SANITIZER
    /// For the time of the call that arms the watcher's socket.
    explicit HandOver(Watcher& watcher) : watcher_(watcher) {
        __tsan_release(&watcher_);
        __tsan_mutex_pre_signal(&watcher_, 0);
    }
    ~HandOver() { __tsan_mutex_post_signal(&watcher_, 0); }
    /// When the wait has handed the watcher to this thread.
    static void Take(Watcher& watcher) { __tsan_acquire(&watcher); }

private:
    Watcher& watcher_;
#else
    explicit HandOver(Watcher&) {}
    static void Take(Watcher&) {}
#endif
};

/// The loop whose thread this is, if any.
thread_local EventLoop* tLoop = nullptr;

size_t CoresOfThisProcess() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return std::max(1U, std::thread::hardware_concurrency());
    return static_cast<size_t>(std::max(1, CPU_COUNT(&cores)));
}

}  // namespace

AnswerWaits::AnswerWaits() : loop_(tLoop) {
    if (loop_) loop_->BeginWait();
}

AnswerWaits::~AnswerWaits() {
    if (loop_) loop_->EndWait();
}

EventLoop::EventLoop(size_t mostThreads, std::chrono::milliseconds interval, std::function<void()> tick)
    : regulars_(epoll_create1(EPOLL_CLOEXEC)),
      newcomers_(epoll_create1(EPOLL_CLOEXEC)),
      stopEvent_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      mostThreads_(mostThreads),
      cores_(CoresOfThisProcess()),
      interval_(interval),
      tick_(std::move(tick)) {
    // Not one-shot: every thread wakes to it.
    epoll_event stop{.events = EPOLLIN, .data = {.ptr = nullptr}};
    // Nor is this, which wakes a waiting thread for a newcomer when no regular is ready.
    epoll_event newcomers{.events = EPOLLIN, .data = {.ptr = this}};
    if (regulars_ < 0 || newcomers_ < 0 || stopEvent_ < 0 ||
        epoll_ctl(regulars_, EPOLL_CTL_ADD, stopEvent_, &stop) != 0 ||
        epoll_ctl(regulars_, EPOLL_CTL_ADD, newcomers_, &newcomers) != 0)
        throw std::runtime_error("cannot wait on sockets");
}

EventLoop::~EventLoop() {
    Stop();
    close(stopEvent_);
    close(newcomers_);
    close(regulars_);
}

void EventLoop::Watch(int socket, Watcher& watcher, Readiness readiness, Standing standing) {
    // Only the readiness asked for: a peer's end of sending, say, keeps a socket ready to be read, and
    // would wake a thread without end while the socket waits to be written. A reset or an error is
    // always told.
    epoll_event wanted{.events = EPOLLONESHOT | (readiness == Readiness::Readable ? EPOLLIN : EPOLLOUT),
                       .data = {.ptr = &watcher}};
    const bool regular = standing == Standing::Regular;
    const int set = regular ? regulars_ : newcomers_;
    HandOver handOver(watcher);
    // A socket is added the first time, and armed again after that.
    if (epoll_ctl(set, EPOLL_CTL_MOD, socket, &wanted) == 0) return;
    // A newcomer that becomes a regular leaves the newcomers' set, where it was left disarmed, before it is
    // armed among the regulars: once armed, it may be closed on another thread, and its number taken by a
    // newcomer whose watching this would end.
    if (regular) epoll_ctl(newcomers_, EPOLL_CTL_DEL, socket, nullptr);
    epoll_ctl(set, EPOLL_CTL_ADD, socket, &wanted);
}

void EventLoop::Start() {
    const std::lock_guard lock(mutex_);
    AddThread();
}

void EventLoop::BeginAnswer() {
    ++answering_;
    AddThreadIfWanted();
}

void EventLoop::BeginWait() {
    ++waiting_;
    AddThreadIfWanted();
}

void EventLoop::AddThreadIfWanted() {
    const auto wanted = [this] {
        const size_t answering = answering_, waiting = std::min<size_t>(waiting_, answering);
        return answering >= threadCount_ && answering - waiting < cores_ && threadCount_ < mostThreads_;
    };
    // Most answers find a thread left, and need no lock.
    if (!wanted()) return;
    const std::lock_guard lock(mutex_);
    if (wanted() && !stopping_) AddThread();
}

void EventLoop::Stop() {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stopEvent_, &one, sizeof one);
    // No thread is added once stopped, so the list stands still.
    for (std::thread& thread : threads_) thread.join();
}

void EventLoop::AddThread() {
    threads_.emplace_back([this] { Run(); });
    ++threadCount_;
}

void EventLoop::Run() {
    tLoop = this;
    const auto timeout =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(interval_).count());
    bool newcomerLast = false;
    for (;;) {
        epoll_event ready{};
        // A newcomer first, unless the last turn was a newcomer's: a flood of them takes half the turns
        // at most. Looking costs no lock while no newcomer is ready.
        int count = newcomerLast ? 0 : epoll_wait(newcomers_, &ready, 1, 0);
        bool newcomer = count == 1;
        if (!newcomer) {
            count = epoll_wait(regulars_, &ready, 1, timeout);
            // The newcomers' set came up among the regulars just after a newcomer's turn: a regular behind
            // it goes first, if one is ready, and the set goes to the back.
            if (count == 1 && ready.data.ptr == this && newcomerLast) {
                epoll_event behind{};
                if (epoll_wait(regulars_, &behind, 1, 0) == 1 && behind.data.ptr != this) ready = behind;
            }
        }
        // A socket's turn is bounded, so a stop is seen between any two turns, however busy the sockets.
        if (stopping_ || (count == 1 && ready.data.ptr == nullptr)) return;
        // No regular was ready before a newcomer, unless another thread took the last newcomer.
        if (count == 1 && ready.data.ptr == this) {
            count = epoll_wait(newcomers_, &ready, 1, 0);
            newcomer = true;
        }
        newcomerLast = newcomer && count == 1;
        if (count == 1) {
            auto& watcher = *static_cast<Watcher*>(ready.data.ptr);
            HandOver::Take(watcher);
            watcher.OnReady();
        }
        // Whichever thread finds the interval over takes the tick.
        const Clock::rep now = Clock::now().time_since_epoch().count();
        Clock::rep last = lastTick_;
        if (now - last >= interval_.count() && lastTick_.compare_exchange_strong(last, now)) tick_();
    }
}

}  // namespace lumaloo::server
