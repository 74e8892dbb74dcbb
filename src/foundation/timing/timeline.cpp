/*
 * Runs callbacks on a clock that moves only when it is told to. A new event waits in the cache
 * list; each tick moves the time on, files the events by state and then fires what is due.
 * Pausing, continuing and deleting change only the event itself, and the next tick moves it to
 * another list or drops it. Init must come before a level's events are created, since it clears
 * what is there.
 */
#include "foundation/timing/timeline.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"

namespace lumaloo {

using enum EventDelayManger::EventLifeCircle;
using enum EventDelayManger::EventType;

void EventDelayManger::EventDelay::Fire() {
    // Ended before its callback runs, so the callback can no longer pause it.
    if (type_ == JUST_ONCE) state_ = DEATH;
    // Counts on from the planned time, not the present one, so late ticks add no drift: due at 10
    // with an interval of 2 and fired at 10.3, it is next due at 12.
    triggerTime_ += spaceTime_;
    // Worked out before the callback: a count of 3 reaches 0 on the third call, and the end
    // callback then follows even if that call failed or deleted the event.
    const bool lastOfLoop = type_ == COUNT_LOOP && --count_ == 0;
    Guarded(callback_);
    if (!lastOfLoop) return;
    Guarded(callbackEnd_);
    state_ = DEATH;
}

EventDelayManger::Handle EventDelayManger::CreateEvent(EventCallback callback, float delaySeconds) {
    EventDelay& event = *cacheList_.emplace_back(std::make_shared<EventDelay>());
    event.callback_ = std::move(callback);
    event.triggerTime_ = timeLine_ + delaySeconds;
    return event;
}

EventDelayManger::Handle EventDelayManger::CreateEvent(const Tracked& owner, EventCallback callback,
                                                       float delaySeconds) {
    Handle event = CreateEvent(std::move(callback), delaySeconds);
    event->owner_ = Watch::Generation(owner);
    return event;
}

EventDelayManger::Handle EventDelayManger::CreateEvent(EventCallback callback, float delaySeconds,
                                                       float intervalSeconds) {
    Handle event = CreateEvent(std::move(callback), delaySeconds);
    event->type_ = UNLIMIT_LOOP;
    event->spaceTime_ = intervalSeconds;
    return event;
}

EventDelayManger::Handle EventDelayManger::CreateEvent(EventCallback callback, EventCallbackEnd callbackEnd,
                                                       float delaySeconds, float intervalSeconds, int count) {
    Handle event = CreateEvent(std::move(callback), delaySeconds, intervalSeconds);
    event->type_ = COUNT_LOOP;
    event->callbackEnd_ = std::move(callbackEnd);
    event->count_ = count;
    return event;
}

void EventDelayManger::Delete(const Handle& event) {
    if (event) event->state_ = DEATH;
}

void EventDelayManger::Pause(const Handle& event) {
    if (!event || event->State() == DEATH || event->State() == PAUSE) return;
    event->state_ = PAUSE;
    // The timeline goes on during a pause, so the wait is kept instead: due at 12 and paused at 9
    // it keeps 3, and continued at 20 it is due at 23.
    event->remainderTime_ = event->triggerTime_ - timeLine_;
}

void EventDelayManger::Continue(const Handle& event) {
    if (!event || event->State() != PAUSE) return;
    event->state_ = DOING;
    event->triggerTime_ = timeLine_ + event->remainderTime_;
}

float EventDelayManger::GetEventRemainTime(const Handle& event) const {
    if (!event || event->State() == DEATH) return std::numeric_limits<float>::max();
    return event->State() == PAUSE ? event->remainderTime_ : event->triggerTime_ - timeLine_;
}

void EventDelayManger::OrderedUpdate(float deltaSeconds) {
    if (!enabled_) return;
    UpdateTimeline(deltaSeconds);
    Refile(cacheList_, std::nullopt);
    Refile(pauseList_, PAUSE);
    Refile(eventList_, DOING);
    FireDueEvents();
}

// Takes every event that no longer belongs on the list to the one for its state; a dead one has none.
void EventDelayManger::Refile(Events& list, std::optional<EventLifeCircle> stays) {
    Events leaving;
    std::erase_if(list, [&](const auto& event) {
        // Without a state that stays, as for the cache list, this is true for every event and the
        // list is emptied.
        const bool leaves = event->State() != stays;
        if (leaves) leaving.push_back(event);
        return leaves;
    });
    for (auto& event : leaving) {
        if (event->State() == PAUSE) {
            pauseList_.push_back(std::move(event));
        } else if (event->State() != DEATH) {
            AddEvent(std::move(event));
        }
    }
}

void EventDelayManger::AddEvent(std::shared_ptr<EventDelay> event) {
    event->state_ = DOING;
    // Looks for a strictly later event, so one with an equal time goes behind those already there.
    const auto later = std::find_if(eventList_.begin(), eventList_.end(), [&](const auto& other) {
        return other->triggerTime_ > event->triggerTime_;
    });
    eventList_.insert(later, std::move(event));
}

void EventDelayManger::FireDueEvents() {
    // By index, and holding each event, because a callback may empty the list.
    for (size_t i = 0; i < eventList_.size() && eventList_[i]->triggerTime_ <= timeLine_; ++i) {
        const std::shared_ptr<EventDelay> event = eventList_[i];
        // An earlier callback of this tick may have paused or deleted it, or destroyed its owner.
        if (event->State() == DOING) event->Fire();
    }
}

void EventDelayManger::Init() {
    timeLine_ = 0;
    enabled_ = true;
    ClearAllEvent();
}

void EventDelayManger::Close() {
    enabled_ = false;
    ClearAllEvent();
}

void EventDelayManger::ClearAllEvent() {
    eventList_.clear();
    pauseList_.clear();
    cacheList_.clear();
}

}  // namespace lumaloo
