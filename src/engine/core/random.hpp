#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"

namespace lumaloo {

/// A sequence of pseudo-random numbers that is the same on every machine. Not for secrets.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed = 0) : state_(seed) {}

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value();

    /// Throws for an empty list.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count) {
            std::swap(items[count - 1], items[Range(0, count)]);
        }
    }

    void Restart(uint64_t seed) { state_ = seed; }

private:
    uint64_t Next();

    uint64_t state_;
};

/// The one source of chance in the play.
class Random : public Service<Random>, public RandomSequence {
public:
    Random() : RandomSequence(World::Current().Options().seed.value_or(0)) {}

    /// Does nothing in a world whose seed is fixed.
    void Seed(uint64_t seed) {
        if (!World::Current().Options().seed) Restart(seed);
    }
};

/// Chance for what is only seen, such as sparks, so that new effects never change a recorded play.
class CosmeticRandom : public Service<CosmeticRandom>, public RandomSequence {};

}  // namespace lumaloo
