#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "engine/core/ref.hpp"

namespace lumaloo {

/// A method of an object, as a bus holds it: `{this, &SignWeekController::SignCallBack}`. Two handlers
/// are equal when they have the same owner and method, and a handler dies with its owner.
template <class... Args>
class BusHandler {
public:
    BusHandler() = default;

    /// The owner is Tracked. The method takes the bus's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    BusHandler(Owner* owner, Method method) {
        if (!owner) return;
        owner_ = owner;
        watch_ = Watch::Lifetime(*owner);
        method_ = method;
        sameMethod_ = [](const std::any& mine, const std::any& other) {
            return mine.type() == other.type() && std::any_cast<Method>(mine) == std::any_cast<Method>(other);
        };
        call_ = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                (owner->*method)();
            } else {
                (owner->*method)(args...);
            }
        };
    }

    /// False for an empty handler and for one whose owner has gone.
    explicit operator bool() const { return watch_.Alive(); }

    /// Does nothing once the owner has gone.
    void operator()(Args... args) const {
        if (*this) call_(args...);
    }

    bool operator==(const BusHandler& other) const {
        return *this && other && owner_ == other.owner_ && sameMethod_(method_, other.method_);
    }

private:
    const Tracked* owner_ = nullptr;
    Watch watch_;
    std::any method_;
    bool (*sameMethod_)(const std::any&, const std::any&) = nullptr;
    std::function<void(Args...)> call_;
};

}  // namespace lumaloo
