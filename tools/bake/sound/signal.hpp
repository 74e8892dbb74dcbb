#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace lumaloo::sound {

inline constexpr int kSampleRate = 44100;

using Signal = std::vector<double>;  // Full scale is -1 to 1.
using Clip = std::vector<Signal>;    // One signal a channel, all of one length.

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// What a level must be multiplied by, over so many samples, to fall by 60 dB in the given time.
inline double DecayFactor(double samples, double decaySeconds) {
    return GainOf(-60 * samples / (decaySeconds * kSampleRate));
}

// Rises from 0 to 1 without a corner at either end, so that a fade does not click.
inline double Ease(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * progress);
}

}  // namespace lumaloo::sound
