#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "foundation/events/bus_handler.hpp"
#include "foundation/events/event_args.hpp"

namespace lumaloo {

/// What a booster asks of the board.
enum class EventDefine {
    Hammer = 0,
    Step = 1,
    desStep = 2,
    add_time_30s = 3,
    Bomb_SameCor = 4,
    ResetItem = 5,
    BombRow = 6,
    BombCol = 7,
    BombEffect = 8,
    ReStartLevel = 9,
    Exchange = 10,
};

/// The board's queued bus: booster events are fired at any time and handled at the board's next frame.
class EventManager : public Service<EventManager> {
public:
    using EventHandler = BusHandler<EventDefine, const EventArgs&>;

    struct Event {
        EventDefine type;
        EventArgs args;
    };

    static constexpr std::string_view ModuleName = "Event Module";

    /// False, with a warning, for an empty handler and for one that the type already has.
    bool RegisterEventHandler(EventDefine type, EventHandler handler);
    /// False, with a warning, for an empty handler and for one that the type does not have.
    bool UnregisterEventHandler(EventDefine type, const EventHandler& handler);

    /// `Fire(EventDefine::Exchange, first, second)`, the pieces given as Refs or pointers.
    template <class... Values>
    void Fire(EventDefine type, Values... values) {
        Fire(type, EventArgs{EventArg(std::move(values))...});
    }
    void Fire(EventDefine type, EventArgs args) { m_EventList.push_back({type, std::move(args)}); }

    /// Dispatches the queue in firing order. What a handler fires waits for the next update.
    void Update(float deltaSeconds);
    /// Calls the event's handlers, unless a piece that it carries has gone. A handler's error is logged.
    void ProcessEvent(const Event& event);
    /// Forgets the queue and every handler.
    void ClearEvent();

private:
    std::map<EventDefine, std::vector<EventHandler>> m_EventHandlerList;
    std::vector<Event> m_EventList;
};

}  // namespace lumaloo
