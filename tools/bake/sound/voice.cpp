/*
 * Renders one note by summing the layers of its instrument over a shared pitch curve. PlayNote
 * fixes the length, computes the frequency of each sample once, lets every layer add its tone or
 * noise at its own ratio to that frequency, and fades both ends last. The noise layers draw in
 * turn from one generator, so the seed and the order of the layers decide the result.
 */
#include "bake/sound/voice.hpp"

#include <algorithm>
#include <random>

#include "bake/sound/filter.hpp"

namespace lumaloo::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;
// The vibrato swells over its first two turns, which is 0.4 seconds at 5 Hz.
constexpr double kVibratoOnsetTurns = 2;
constexpr double kInaudibleGain = 1e-5;

// Tones fade out on their way up to this frequency, so none folds back from half the sample rate.
constexpr double kHighestHertz = 16000;
// The fade spans 12000 to 16000 Hz, so a tone at 14000 Hz plays at half its level.
constexpr double kHighFadeHertz = 4000;

// The note's frequency at each sample, with its glide, its opening bend and its vibrato.
Signal PitchCurve(const Instrument& instrument, double pitch, double glideSemitones, double glideSeconds,
                  std::size_t length) {
    Signal hertz(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double turns = time * instrument.vibratoHertz;
        const double vibrato = Ease(turns / kVibratoOnsetTurns) * std::sin(kTurn * turns);
        // The glide runs evenly in semitones and then holds its target. glideSeconds must be above
        // 0, or the first sample would divide 0 by 0. The bend shrinks to about 37% in each
        // settleSeconds.
        const double semitones = pitch + glideSemitones * std::min(time / glideSeconds, 1.0) +
                                 instrument.bendSemitones * std::exp(-time / instrument.settleSeconds) +
                                 instrument.vibratoSemitones * vibrato;
        hertz[i] = kConcertHertz * std::exp2((semitones - kConcertPitch) / 12);
    }
    return hertz;
}

class Tone {
public:
    double Next(double hertz) {
        const double value = std::sin(kTurn * turns_);
        // Adding up the phase keeps the wave unbroken while the frequency changes. Only the
        // fraction of a turn is kept, so precision does not fade over a long note.
        turns_ += hertz / kSampleRate;
        turns_ -= std::floor(turns_);
        return value * std::clamp((kHighestHertz - hertz) / kHighFadeHertz, 0.0, 1.0);
    }

private:
    double turns_ = 0;
};

// A band of noise that is about as strong as a tone, however wide it is and wherever it lies.
class Noise {
public:
    Noise(const Layer& layer, std::mt19937& random)
        : random_(random),
          resonance_(layer.resonance),
          density_(layer.grainsPerSecond > 0 ? layer.grainsPerSecond / kSampleRate : 1),
          first_(kConcertHertz, resonance_),
          second_(first_) {}

    double Next(double hertz) {
        hertz = std::min(hertz, kHighestHertz);
        first_.Tune(hertz);
        second_.Tune(hertz);
        const double grain = Chance() < density_ ? 2 * Chance() - 1 : 0;
        // A narrow or low band lets less of the noise through, and sparse grains carry less
        // energy. Four times the resonance, or a quarter of the grains, doubles the gain.
        const double makeUp = std::sqrt(kSampleRate * resonance_ / (hertz * density_));
        return second_.Split(first_.Split(grain * makeUp).middle).middle;
    }

private:
    // The standard fixes the generator's numbers but not its distributions', so none is used.
    double Chance() { return static_cast<double>(random_()) / std::mt19937::max(); }

    std::mt19937& random_;
    double resonance_;
    double density_;
    Filter first_;
    Filter second_;
};

void AddLayer(Signal& output, const Layer& layer, const Signal& hertz, auto source) {
    const double decay = layer.decaySeconds > 0 ? DecayFactor(1, layer.decaySeconds) : 1;
    double gain = layer.gain;
    // Stops once the layer is 100 dB below full scale: from a gain of 1 with a decay of 1 second,
    // after about 1.67 seconds. A noise layer that stops sooner draws fewer numbers, which changes
    // the noise of the layers after it.
    for (std::size_t i = 0; i < output.size() && gain > kInaudibleGain; ++i, gain *= decay) {
        output[i] += gain * source.Next(hertz[i] * layer.ratio);
    }
}

void ShapeEdges(Signal& signal, const Instrument& instrument) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double elapsedSeconds = static_cast<double>(i) / kSampleRate;
        const double leftSeconds = static_cast<double>(signal.size() - 1 - i) / kSampleRate;
        // Exactly 0 at the last sample. Squaring makes the tail fall faster, to a quarter of the
        // level halfway through the release.
        const double release = Ease(leftSeconds / instrument.releaseSeconds);
        signal[i] *= Ease(elapsedSeconds / instrument.attackSeconds) * release * release;
    }
}

}  // namespace

Signal PlayNote(const Instrument& instrument, double pitch, double glideSemitones, double seconds,
                std::uint32_t seed) {
    // The release comes on top of the held time: 0.1 seconds written, a ring of 0.5 and a release
    // of 0.05 give 0.55 seconds, or 24255 samples.
    Signal output(SampleCount(std::max(seconds, instrument.ringSeconds) + instrument.releaseSeconds));
    const Signal hertz = PitchCurve(instrument, pitch, glideSemitones, seconds, output.size());
    std::mt19937 random(seed);
    for (const Layer& layer : instrument.layers) {
        if (layer.kind == Layer::Kind::Tone) {
            AddLayer(output, layer, hertz, Tone());
        } else {
            AddLayer(output, layer, hertz, Noise(layer, random));
        }
    }
    ShapeEdges(output, instrument);
    return output;
}

}  // namespace lumaloo::sound
