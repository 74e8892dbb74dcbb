#pragma once

#include <vector>

namespace lumaloo::sound {

// One ingredient of an instrument's timbre.
struct Layer {
    enum class Kind { Tone, Noise };

    Kind kind = Kind::Tone;
    double ratio = 1;  // The tone's frequency, or the noise band's centre, as a multiple of the note's.
    double gain = 1;
    double decaySeconds = 0;     // The time to fall by 60 dB; 0 holds the level.
    double resonance = 1;        // Noise only: the higher, the narrower the band.
    double grainsPerSecond = 0;  // Noise only: separate crackles in place of an even hiss.
};

struct Instrument {
    std::vector<Layer> layers;
    double attackSeconds = 0.002;
    double releaseSeconds = 0.05;
    double ringSeconds = 0;    // However short a note is written, it is held this long.
    double bendSemitones = 0;  // A note starts this far off its pitch and settles on it.
    double settleSeconds = 0.03;
    double vibratoSemitones = 0;
    double vibratoHertz = 5;
};

// Pitches are semitones, with middle C (C4) at 60.
struct Note {
    double startBeats = 0;
    double lengthBeats = 1;
    double pitch = 60;
    double glideSemitones = 0;
    double strength = 1;
};

struct Phrase {
    std::vector<Note> notes;
    double lengthBeats = 0;
};

struct Track {
    Instrument instrument;
    Phrase phrase;
    double gainDecibels = 0;
    double pan = 0;      // From -1, left, to 1, right.
    double send = 0.15;  // How much of the track the room hears.
    double transposeSemitones = 0;
};

struct Score {
    std::vector<Track> tracks;
    double beatsPerMinute = 60;
    double loopBeats = 0;  // Above 0 the score is music: a stereo loop of exactly this length.
    double swingBeats = 0;
    double roomSeconds = 0.5;
    double levelDecibels = 0;  // Relative to the loudness that all sounds share.

    bool IsLoop() const { return loopBeats > 0; }
    double Seconds(double beats) const { return beats * 60 / beatsPerMinute; }
};

}  // namespace lumaloo::sound
