/*
 * Measures a clip by its highest sample and by its loudest stretch. WeightedPower filters the
 * channels and merges them into one power curve, over which Loudness slides a window.
 */
#include "bake/sound/loudness.hpp"

#include <algorithm>

#include "bake/sound/filter.hpp"

namespace lumaloo::sound {
namespace {

// The ear makes little of deep bass and more of the treble.
constexpr double kBassHertz = 80;
constexpr double kTrebleHertz = 1700;
// As factors on amplitude, 1.26 is about +2 dB and 1.58 about +4 dB.
constexpr double kMiddleGain = 1.26;
constexpr double kTrebleGain = 1.58;

// Needs at least one channel, and none longer than the first, whose length sets that of the curve.
Signal WeightedPower(const Clip& clip) {
    Signal power(clip.front().size());
    for (const Signal& channel : clip) {
        Filter bass(kBassHertz);
        Filter treble(kTrebleHertz);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const Filter::Bands bands = treble.Split(bass.Split(channel[i]).high);
            const double heard = bands.low + kMiddleGain * bands.middle + kTrebleGain * bands.high;
            // Averaging over the channels makes the same signal in two channels measure like one.
            power[i] += heard * heard / static_cast<double>(clip.size());
        }
    }
    return power;
}

}  // namespace

double Peak(const Clip& clip) {
    double peak = 0;
    for (const Signal& channel : clip) {
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Loudness(const Clip& clip, double windowSeconds) {
    const Signal power = WeightedPower(clip);
    const std::size_t window = SampleCount(windowSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: with a window of 3, step 3 adds power[3] and drops power[0].
        energy += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, energy);
    }
    // Dividing by the full window counts a shorter clip as if silence followed it.
    return std::sqrt(most / static_cast<double>(window));
}

}  // namespace lumaloo::sound
