/*
 * Holds one pending callback and schedules its call.
 */
#include "foundation/timing/timer.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

void TimeEventObject::SetOnTimeFinished(OnTimeFinished callback, float seconds) {
    callback_ = std::move(callback);
    duration = seconds;
    CancelInvokes();
    Invoke(seconds, [this] { Callback(); });
}

void TimeEventObject::Callback() {
    // The slot is emptied before the call, so a second Callback does nothing and the callback may
    // set the next one.
    if (const OnTimeFinished callback = std::exchange(callback_, nullptr)) callback(Object());
}

void TimeEventObject::Bind(Binder& bind) {
    bind.Value("duration", duration);
}

}  // namespace lumaloo
