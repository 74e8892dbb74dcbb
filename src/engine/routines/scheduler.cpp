/*
 * Starts routines, resumes the ready ones in the order of starting and drops those that ended; a
 * routine is listed before its first Resume, so those that it starts come after it.
 */
#include "engine/routines/scheduler.hpp"

#include "engine/core/clock.hpp"

namespace lumaloo {

// Routines start other routines, so the list may grow during every walk below.

RoutineHandle Scheduler::Start(Task<> task, Watch owner) {
    if (shutDown_) return {};
    const auto routine = std::make_shared<Routine>(std::move(task), std::move(owner));
    routines_.push_back(routine);
    routine->Resume();
    return RoutineHandle(routine);
}

void Scheduler::RunFrame() {
    const uint64_t frame = Clock::Instance().Frame();
    for (size_t i = 0; i < routines_.size(); ++i) routines_[i]->ResumeIfReady(frame);
    StopOrphans();
    std::erase_if(routines_, [](const auto& routine) { return routine->Ended(); });
}

void Scheduler::StopOrphans() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->Ended()) routines_[i]->Stop();
    }
}

void Scheduler::ShutDown() {
    // Set first, so that a destructor run by Stop cannot add to the list during the walk.
    shutDown_ = true;
    for (const auto& routine : routines_) routine->Stop();
}

}  // namespace lumaloo
