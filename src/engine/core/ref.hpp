#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/errors.hpp"

namespace lumaloo {

/// The base of everything that handles can point at. Handles belong to their world's thread.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked();

    /// Makes every `Ref` taken so far read as empty. For a pooled thing that starts a new life; its
    /// signal connections and tasks, which last until it is destroyed, are not touched.
    void ExpireRefs();

protected:
    /// Ends every handle ahead of the destructor.
    void MarkGone();

private:
    friend class Watch;

    static constexpr uint32_t kGone = UINT32_MAX;

    /// Shared by the object and its handles and freed by the last of them, so that a handle may
    /// outlive even its world.
    struct Lifeline {
        uint32_t users = 1;
        uint32_t generation = 0;
    };

    static void Release(Lifeline* lifeline);

    mutable Lifeline* lifeline_ = nullptr;
};

/// Tells whether a tracked object is still there, without pointing at it.
class Watch {
public:
    Watch() = default;
    Watch(const Watch& other) : lifeline_(other.lifeline_), generation_(other.generation_) {
        if (lifeline_) ++lifeline_->users;
    }
    Watch(Watch&& other) noexcept
        : lifeline_(std::exchange(other.lifeline_, nullptr)), generation_(other.generation_) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(lifeline_, other.lifeline_);
        generation_ = other.generation_;
        return *this;
    }
    ~Watch() { Tracked::Release(lifeline_); }

    /// Alive until the object is destroyed or expires its refs.
    static Watch Generation(const Tracked& object);
    /// Alive until the object is destroyed.
    static Watch Lifetime(const Tracked& object);

    bool Alive() const {
        return lifeline_ && lifeline_->generation != Tracked::kGone &&
               (generation_ == kAnyGeneration || generation_ == lifeline_->generation);
    }
    /// True once something that was watched has gone; a default Watch never expires.
    bool Expired() const { return lifeline_ && !Alive(); }
    bool Watches(const Tracked& object) const { return lifeline_ && lifeline_ == object.lifeline_; }

private:
    static constexpr uint32_t kAnyGeneration = UINT32_MAX;

    Tracked::Lifeline* lifeline_ = nullptr;
    uint32_t generation_ = 0;
};

/// A generation-checked handle: it reads as empty once its object is gone, and throws a MissingError
/// when it is followed then. Keep a Ref, never a pointer, to anything that is kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), watch_(object ? Watch::Generation(*object) : Watch()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The object, or null. The pointer is good until the end of the frame.
    T* Get() const { return watch_.Alive() ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!watch_.Alive()) ThrowMissing(typeid(T*).name());
        return *object_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    Watch watch_;
};

}  // namespace lumaloo
