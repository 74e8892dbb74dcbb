/*
 * Lets the click signal be bound by name; the press and drag signals are not.
 */
#include "ui/input/event_listener.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

void EventListener::Bind(Binder& bind) {
    bind.Event("onClick", onClick);
}

}  // namespace lumaloo
