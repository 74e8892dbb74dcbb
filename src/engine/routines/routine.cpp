/*
 * Runs a task as a chain of coroutines. Resume continues the one that waits, Park records where
 * and when to go on, and ResumeIfReady checks that for a given frame. Stop destroys the chain, but
 * while it is running only marks it as stopped.
 */
#include "engine/routines/routine.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace lumaloo {

Routine::Routine(Task<> task, Watch owner)
    : task_(std::move(task)), owner_(std::move(owner)), waiting_(task_.frame_), stopped_(!waiting_) {
    if (task_.frame_) task_.frame_.promise().routine = this;
}

void Routine::Resume() {
    if (!Ended()) {
        running_ = true;
        waiting_.resume();
        running_ = false;
        if (task_.frame_.done()) {
            // Rethrows the error that the task stored, so that Guarded catches it.
            Guarded([this] { task_.await_resume(); });
            stopped_ = true;
        }
    }
    // Carries out a Stop that was put off while the routine ran.
    if (Ended()) Stop();
}

void Routine::Park(std::coroutine_handle<> waiting, std::function<bool()> ready) {
    waiting_ = waiting;
    ready_ = std::move(ready);
    parkedInFrame_ = Clock::Instance().Frame();
}

void Routine::ResumeIfReady(uint64_t frame) {
    // Without the frame check, a wait begun in this frame could end in it.
    if (running_ || parkedInFrame_ == frame) return;
    // A condition that throws would do so in every frame, so it ends the routine.
    bool failed = true;
    bool ready = false;
    Guarded([&] {
        ready = Ended() || !ready_ || ready_();
        failed = false;
    });
    if (failed) Stop();
    if (ready) Resume();
}

void Routine::Stop() {
    stopped_ = true;
    if (running_) return;
    ready_ = nullptr;
    task_ = {};
}

bool RoutineHandle::Running() const {
    const auto routine = routine_.lock();
    return routine && !routine->Ended();
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->Stop();
}

}  // namespace lumaloo
