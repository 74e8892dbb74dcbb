#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace lumaloo {

class Routine;

namespace detail {

struct TaskPromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    void ThrowIfFailed() const {
        if (error) std::rethrow_exception(error);
    }

    Routine* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() {
        ThrowIfFailed();
        return std::move(*result);
    }

    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
    void TakeResult() const { ThrowIfFailed(); }
};

}  // namespace detail

/// Work that waits. It does nothing until it is awaited by another task, which then gets its result or
/// its error, or is started as a routine (`Component::StartRoutine`, `StartTask`, `Spawn`).
///
/// A task outlives the call that made it: take every argument by value, and never write one as a
/// lambda with captures.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    /// Destroying a task that waits stops it, together with the tasks that it is waiting for.
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame_.promise().routine = caller.promise().routine;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() { return frame_.promise().TakeResult(); }

private:
    friend class Routine;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// The same work without its result, so that it can be started as a routine.
template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

}  // namespace lumaloo
