#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace lumaloo {

/// A list of listeners, called in the order in which they were connected. A listener may connect,
/// disconnect or destroy the signal while it is being called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// The listener is dropped when its owner is destroyed.
    void Connect(const Tracked& owner, Listener listener) {
        Add({Watch::Lifetime(owner), std::move(listener)});
    }
    /// For a listener that holds nothing which could go before the signal does.
    void Connect(Listener listener) { Add({Watch(), std::move(listener)}); }
    /// The listener is called at most once.
    void ConnectOnce(const Tracked& owner, Listener listener) {
        Add({Watch::Lifetime(owner), std::move(listener), true});
    }
    /// Makes this the only listener.
    void Set(const Tracked& owner, Listener listener) {
        Clear();
        Connect(owner, std::move(listener));
    }

    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots_) slot->ended |= slot->owner.Watches(owner);
        Sweep();
    }
    void Clear() {
        for (const auto& slot : slots_) slot->ended = true;
        slots_.clear();
    }

    bool HasListeners() const {
        for (const auto& slot : slots_) {
            if (slot->Live()) return true;
        }
        return false;
    }

    void Emit(Args... args) const {
        if (slots_.empty()) return;
        for (const auto& slot : std::vector(slots_)) {
            if (!slot->Live()) continue;
            slot->ended = slot->once;
            slot->listener(args...);
        }
    }

private:
    struct Slot {
        Watch owner;
        Listener listener;
        bool once = false;
        bool ended = false;

        bool Live() const { return !ended && !owner.Expired(); }
    };

    void Add(Slot slot) {
        Sweep();
        if (slot.listener) slots_.push_back(std::make_shared<Slot>(std::move(slot)));
    }
    void Sweep() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->Live(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace lumaloo
