#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.hpp"

namespace lumaloo {

/// One argument of an event: a flag, a number, a text, or a handle to an object such as a piece.
class EventArg {
public:
    EventArg(bool flag) : value_(flag) {}
    EventArg(int number) : value_(number) {}
    EventArg(std::string text) : value_(std::move(text)) {}
    EventArg(const char* text) : EventArg(std::string(text)) {}
    template <class T>
    EventArg(Ref<T> object) : value_(object), gone_([object] { return !object; }) {}
    template <class T>
    EventArg(T* object) : EventArg(Ref<T>(object)) {}

    /// Throws a MissingError when the argument is of another type.
    template <class T>
    const T& As() const {
        if (const T* value = std::any_cast<T>(&value_)) return *value;
        ThrowMissing(typeid(T).name());
    }

    template <class T>
    bool Is() const {
        return std::any_cast<T>(&value_) != nullptr;
    }

    /// Whether it is a handle whose object no longer exists.
    bool Gone() const { return gone_ && gone_(); }

private:
    std::any value_;
    std::function<bool()> gone_;
};

/// The arguments of an event. Reading one that is not there throws.
class EventArgs {
public:
    EventArgs() = default;
    EventArgs(std::initializer_list<EventArg> values) : values_(values) {}

    size_t Count() const { return values_.size(); }
    /// T is bool, int or std::string.
    template <class T>
    const T& Get(size_t index) const {
        return values_.at(index).As<T>();
    }
    /// Whether the last argument is a T. False when there is none.
    template <class T>
    bool LastIs() const {
        return !values_.empty() && values_.back().Is<T>();
    }
    /// The object that was passed as a Ref<T> or a T*.
    template <class T>
    T& Object(size_t index) const {
        return *Get<Ref<T>>(index);
    }

    bool AnyGone() const { return std::any_of(values_.begin(), values_.end(), std::mem_fn(&EventArg::Gone)); }

private:
    std::vector<EventArg> values_;
};

}  // namespace lumaloo
