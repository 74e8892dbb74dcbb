#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.hpp"

namespace lumaloo {

using EventCallback = std::function<void()>;
using EventCallbackEnd = std::function<void()>;

/// The board's timeline: callbacks at a delay, in seconds that pass only while a level runs.
class EventDelayManger : public Service<EventDelayManger> {
public:
    /// Where an event stands in its life cycle.
    enum class EventLifeCircle { CREATE, DOING, PAUSE, DEATH };
    enum class EventType { JUST_ONCE, COUNT_LOOP, UNLIMIT_LOOP };

    /// One scheduled event. The timeline owns it, and lets go of it soon after it has ended.
    class EventDelay : public Tracked {
    public:
        EventLifeCircle State() const { return owner_.Expired() ? EventLifeCircle::DEATH : state_; }
        EventType Type() const { return type_; }
        float TriggerTime() const { return triggerTime_; }
        int Count() const { return count_; }
        float SpaceTime() const { return spaceTime_; }

    private:
        friend EventDelayManger;

        void Fire();

        EventLifeCircle state_ = EventLifeCircle::CREATE;
        EventType type_ = EventType::JUST_ONCE;
        float triggerTime_ = 0;
        float remainderTime_ = 0;
        int count_ = 0;
        float spaceTime_ = 0;
        EventCallback callback_;
        EventCallbackEnd callbackEnd_;
        Watch owner_;
    };

    /// May be kept for any length of time: every operation takes one that is empty or has ended.
    using Handle = Ref<EventDelay>;

    static EventDelayManger& GetInstance() { return Instance(); }

    /// One call, in the next tick at the earliest. Events due at one time fire in creation order.
    Handle CreateEvent(EventCallback callback, float delaySeconds);
    /// The same, but dropped when the owner is destroyed or expires its refs.
    Handle CreateEvent(const Tracked& owner, EventCallback callback, float delaySeconds);
    /// A call at every interval, until it is deleted.
    Handle CreateEvent(EventCallback callback, float delaySeconds, float intervalSeconds);
    /// `count` calls, and then the end callback.
    Handle CreateEvent(EventCallback callback, EventCallbackEnd callbackEnd, float delaySeconds,
                       float intervalSeconds, int count);

    void Delete(const Handle& event);
    void Pause(const Handle& event);
    void Continue(const Handle& event);
    /// Negative when the event is overdue; the largest float when it will never fire.
    float GetEventRemainTime(const Handle& event) const;

    /// One tick. An event fires at most once in it, however far behind it is. A callback's error is logged.
    void OrderedUpdate(float deltaSeconds);
    /// Moves the time on without firing anything.
    void UpdateTimeline(float deltaSeconds) { timeLine_ += deltaSeconds; }

    /// A level starts: no events, and the time is 0.
    void Init();
    /// The level is left: no events, and ticks do nothing.
    void Close();
    /// Called from a callback, it also ends that tick.
    void ClearAllEvent();

private:
    using Events = std::vector<std::shared_ptr<EventDelay>>;

    void Refile(Events& list, std::optional<EventLifeCircle> stays);
    void AddEvent(std::shared_ptr<EventDelay> event);
    void FireDueEvents();

    bool enabled_ = false;
    float timeLine_ = 0;
    /// The running events, by the trigger time that they had when they were sorted in.
    Events eventList_;
    /// Created since the last tick.
    Events cacheList_;
    Events pauseList_;
};

}  // namespace lumaloo
