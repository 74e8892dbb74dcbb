/*
 * Keeps a list of handlers for each key in the one service instance and calls them directly from
 * `SendEvent`, with no queue.
 */
#include "foundation/events/message_bus.hpp"

namespace lumaloo {

void EventMsgMgr::RegisterEvent(std::string_view key, EventFunc handler) {
    RemoveEvent(key, handler);
    if (handler) Instance()._messageHanlde[std::string(key)].push_back(std::move(handler));
}

void EventMsgMgr::RemoveEvent(std::string_view key, const EventFunc& handler) {
    auto& handlersByKey = Instance()._messageHanlde;
    const auto found = handlersByKey.find(key);
    if (found == handlersByKey.end()) return;
    // Dead handlers of the key are swept out along with the one to remove, so registering cleans
    // the list too.
    std::erase_if(found->second, [&](const EventFunc& other) { return !other || other == handler; });
    // Keys without handlers are not kept. This ends the use of `found`.
    if (found->second.empty()) handlersByKey.erase(found);
}

bool EventMsgMgr::SendEvent(std::string_view key, const EventArgs& args) {
    const std::vector<EventFunc>* handlers = FindIn(Instance()._messageHanlde, key);
    if (!handlers) return false;
    bool heard = false;
    // A copy: what a handler registers or removes applies from the next send.
    for (const EventFunc& handler : std::vector(*handlers)) {
        // Asked just before the call, since an earlier handler may have destroyed this one's
        // owner. A key with only dead handlers therefore gives false.
        if (handler) heard = true;
        handler(args);
    }
    return heard;
}

void EventMsgMgr::AllRemoveEvent() {
    Instance()._messageHanlde.clear();
}

}  // namespace lumaloo
