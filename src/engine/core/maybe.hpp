#pragma once

#include <optional>
#include <typeinfo>
#include <utility>

#include "engine/core/errors.hpp"

namespace lumaloo {

/// A value that may be absent. Unlike std::optional, reading an absent one throws a MissingError.
template <class T>
class Maybe {
public:
    Maybe() = default;
    Maybe(std::nullopt_t) {}
    Maybe(T value) : value_(std::move(value)) {}

    explicit operator bool() const { return value_.has_value(); }

    T& operator*() { return const_cast<T&>(*std::as_const(*this)); }
    const T& operator*() const {
        if (!value_) ThrowMissing(typeid(T).name());
        return *value_;
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T Or(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
};

}  // namespace lumaloo
