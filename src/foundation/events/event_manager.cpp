/*
 * Queues events and hands them to the handlers registered for their type. `Fire` only adds to the
 * queue; `Update` empties it and passes each event to `ProcessEvent`. Problems with registration
 * are logged as warnings and answered with false.
 */
#include "foundation/events/event_manager.hpp"

#include "engine/core/log.hpp"

namespace lumaloo {
namespace {

void Warn(std::string_view problem) {
    Log::Warning("{}{}", EventManager::ModuleName, problem);
}

bool Refuse(std::string_view problem) {
    Warn(problem);
    return false;
}

}  // namespace

bool EventManager::RegisterEventHandler(EventDefine type, EventHandler handler) {
    if (!handler) return Refuse("注册的EventHandler不能为空。");
    std::vector<EventHandler>& handlers = m_EventHandlerList[type];
    // Handlers whose owners have gone are dropped here, so the list does not grow with dead
    // entries.
    std::erase_if(handlers, std::logical_not());
    if (std::count(handlers.begin(), handlers.end(), handler) > 0)
        return Refuse("注册的EventHandler已存在。");
    handlers.push_back(std::move(handler));
    return true;
}

bool EventManager::UnregisterEventHandler(EventDefine type, const EventHandler& handler) {
    if (!handler) return Refuse("解除注册的EventHandler不能为空。");
    if (std::erase(m_EventHandlerList[type], handler) == 0) return Refuse("解除注册的EventHandler不存在。");
    return true;
}

void EventManager::Update(float /*deltaSeconds*/) {
    // The queue is swapped for an empty one first, so a handler can fire without changing the list
    // being walked.
    for (const Event& event : std::exchange(m_EventList, {})) ProcessEvent(event);
}

void EventManager::ProcessEvent(const Event& event) {
    // A copy, because a handler may change the registrations.
    for (const EventHandler& handler : std::vector(m_EventHandlerList[event.type])) {
        // Checked before each handler, because the one before may have destroyed a piece that the
        // event carries.
        if (event.args.AnyGone()) return;
        // An owner may have gone since registration, or during this very dispatch; the call below
        // then does nothing.
        if (!handler) Warn("已注册的EventHandler为空，不能调用。");
        Guarded([&] { handler(event.type, event.args); });
    }
}

void EventManager::ClearEvent() {
    m_EventList.clear();
    m_EventHandlerList.clear();
}

}  // namespace lumaloo
