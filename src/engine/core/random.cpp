#include "engine/core/random.hpp"

namespace lumaloo {

int RandomSequence::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSequence::Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

// SplitMix64: a counter through a mixing function, so that neighbouring seeds are unrelated.
uint64_t RandomSequence::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace lumaloo
