/*
 * Holds messages for scene objects until the start of a frame, then gives each one to every
 * listener whose component is alive and whose method and object name match.
 */
#include "engine/java/java.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

JavaMessages::JavaMessages() {
    World::Current().onFrameStart.Connect(*this, [this] {
        // Emptying the queue first leaves a message that a receiver sends for the next frame
        // start.
        for (const Message& message : std::exchange(queue_, {})) Deliver(message);
    });
}

void JavaMessages::Listen(Component& component, std::string method, Receiver receiver) {
    // Listening again with the same component and method replaces the old receiver.
    std::erase_if(listeners_, [&](const Listener& old) {
        return !old.component || (old.component == &component && old.method == method);
    });
    listeners_.push_back({component, std::move(method), std::move(receiver)});
}

void JavaMessages::Send(std::string objectName, std::string method, std::string text) {
    queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void JavaMessages::Deliver(const Message& message) {
    bool heard = false;
    // A receiver may call Listen, so the walk uses a copy.
    for (const Listener& listener : std::vector(listeners_)) {
        if (!listener.component || listener.method != message.method ||
            listener.component->Object().name != message.objectName) {
            continue;
        }
        heard = true;
        Guarded([&] { listener.receiver(message.text); });
    }
    if (!heard) Log::Warning("{} does not take the message {}", message.objectName, message.method);
}

}  // namespace lumaloo
