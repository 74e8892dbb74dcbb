#include "bake/sound/mixer.hpp"

#include <algorithm>

#include "bake/sound/filter.hpp"
#include "bake/sound/loudness.hpp"
#include "bake/sound/reverb.hpp"
#include "bake/sound/voice.hpp"

namespace lumaloo::sound {
namespace {

// Both leave room for the several effects that a move sets off together.
constexpr double kLoudnessDecibels = -21;
constexpr double kCeilingDecibels = -3;

// An effect is judged by its loudest moment, about as long as the ear gathers sound; music as a whole.
constexpr double kMomentSeconds = 0.2;

constexpr double kSubsonicHertz = 25;
constexpr double kTailDecibels = -48;
constexpr double kTailFadeSeconds = 0.02;
constexpr double kRoomTailDecays = 1.5;  // By then the room has fallen by 90 dB.

// Swing holds back the second half of every beat and leaves the beats themselves in place.
double Swung(double beats, double swingBeats) {
    return beats + swingBeats * 2 * std::abs(beats - std::round(beats));
}

void AddAt(Signal& mix, std::size_t start, const Signal& signal, double gain) {
    mix.resize(std::max(mix.size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) mix[start + i] += gain * signal[i];
}

Signal PlayTrack(const Score& score, const Track& track) {
    Signal signal;
    std::uint32_t seed = 0;
    for (const Note& note : track.phrase.notes) {
        const double startSeconds = score.Seconds(Swung(note.startBeats, score.swingBeats));
        const double endSeconds = score.Seconds(Swung(note.startBeats + note.lengthBeats, score.swingBeats));
        const Signal voice = PlayNote(track.instrument, note.pitch + track.transposeSemitones,
                                      note.glideSemitones, endSeconds - startSeconds, ++seed);
        AddAt(signal, SampleCount(startSeconds), voice, note.strength * GainOf(track.gainDecibels));
    }
    return signal;
}

// All the tracks in their room, until the last echo has died.
Clip PlayTracks(const Score& score) {
    Clip clip(score.IsLoop() ? 2 : 1);
    Signal sent;
    for (const Track& track : score.tracks) {
        const Signal signal = PlayTrack(score, track);
        const double angle = score.IsLoop() ? (track.pan + 1) * std::numbers::pi / 4 : 0;
        AddAt(clip.front(), 0, signal, std::cos(angle));
        if (score.IsLoop()) AddAt(clip.back(), 0, signal, std::sin(angle));
        AddAt(sent, 0, signal, track.send);
    }
    sent.resize(sent.size() + SampleCount(kRoomTailDecays * score.roomSeconds));
    for (Signal& channel : clip) channel.resize(sent.size());
    AddReverb(clip, sent, score.roomSeconds);
    return clip;
}

void RemoveSubsonics(Clip& clip) {
    for (Signal& channel : clip) {
        Filter filter(kSubsonicHertz);
        for (double& sample : channel) sample = filter.Split(sample).high;
    }
}

// What rings on past the end is added to the start, just as it would sound in a second playing.
void WrapTail(Clip& clip, std::size_t length) {
    for (Signal& channel : clip) {
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

// The game limits how often a clip plays at once, so a tail that nobody hears must not count.
void TrimTail(Clip& clip) {
    const double floor = Peak(clip) * GainOf(kTailDecibels);
    Signal& signal = clip.front();
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[signal.size() - 1 - i] *= Ease(static_cast<double>(i) / (kTailFadeSeconds * kSampleRate));
    }
}

void Normalise(Clip& clip, const Score& score) {
    const double loudness = Loudness(clip, score.IsLoop() ? score.Seconds(score.loopBeats) : kMomentSeconds);
    const double gain = std::min(GainOf(kLoudnessDecibels + score.levelDecibels) / loudness,
                                 GainOf(kCeilingDecibels) / Peak(clip));
    for (Signal& channel : clip) {
        for (double& sample : channel) sample *= gain;
    }
}

}  // namespace

Clip Mix(const Score& score) {
    Clip clip = PlayTracks(score);
    if (Peak(clip) == 0) return {};
    RemoveSubsonics(clip);
    if (score.IsLoop()) {
        WrapTail(clip, SampleCount(score.Seconds(score.loopBeats)));
    } else {
        TrimTail(clip);
    }
    Normalise(clip, score);
    return clip;
}

}  // namespace lumaloo::sound
