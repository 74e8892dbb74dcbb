/*
 * Appends one word after another to a phrase whose lengthBeats doubles as the write position.
 * Notes and chords start at that position, and then they, rests and patterns move it on by their
 * length. A bar line adds nothing and only checks where the position stands.
 */
#include "bake/sound/phrase_reader.hpp"

#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "bake/sound/words.hpp"

namespace lumaloo::sound {
namespace {

constexpr int kOctave = 12;

// Reads "C4", "F#5" or "Bb3".
double ReadPitch(std::string_view text) {
    constexpr std::string_view kLetters = "C D EF G A B";
    const bool plain = text.size() == 2;
    const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    // The size is tested first, so front() and back() are never reached with an empty text.
    if (!(plain || altered) || kLetters.find(text.front()) == std::string_view::npos || text.back() < '0' ||
        text.back() > '9') {
        throw LineError(fmt::format("'{}' is not a note such as C4, F#5 or Bb3", text));
    }
    const int accidental = plain ? 0 : (text[1] == '#' ? 1 : -1);
    // A letter's index in kLetters is its distance from C in semitones, so F#5 gives (5 + 1) * 12
    // + 5 + 1 = 78.
    return (text.back() - '0' + 1) * kOctave + static_cast<int>(kLetters.find(text.front())) + accidental;
}

}  // namespace

void PhraseReader::Read(std::string_view word) {
    if (word == "|") {
        CheckBarLine();
    } else if (std::islower(static_cast<unsigned char>(word.front()))) {
        ReadPattern(word);
    } else {
        ReadNotes(word);
    }
}

void PhraseReader::ReadNotes(std::string_view word) {
    const double strength = ReadNumber(CutSuffix(word, '@').value_or("1"), "a strength", {0.01, 2});
    if (const auto length = CutSuffix(word, ':')) noteBeats_ = ReadNumber(*length, "a length", {0.001, 256});

    const auto add = [&](std::string_view text) {
        const auto target = CutSuffix(text, '>');
        const double pitch = ReadPitch(text);
        const double glide = target ? ReadPitch(*target) - pitch : 0;
        phrase_.notes.push_back({phrase_.lengthBeats, noteBeats_, pitch, glide, strength});
    };
    if (word != "-") {
        while (const auto upper = CutSuffix(word, '+')) add(*upper);
        add(word);
    }
    phrase_.lengthBeats += noteBeats_;
}

void PhraseReader::ReadPattern(std::string_view word) {
    const double times = ReadNumber(CutSuffix(word, '*').value_or("1"), "a repeat count", {1, 256});
    if (times != std::floor(times)) throw LineError("a repeat count must be whole");
    const double shift = ReadNumber(CutSuffix(word, '^').value_or("0"), "a transposition", {-48, 48});
    const auto found = patterns_.find(word);
    if (found == patterns_.end()) throw LineError(fmt::format("unknown pattern '{}'", word));
    const Phrase& pattern = found->second;
    // A pattern is already in the map while its own body is read, so its name is found. Copying it
    // into itself would grow the vector that the loop below walks through.
    if (&pattern == &phrase_) throw LineError(fmt::format("the pattern '{}' plays itself", word));

    for (int i = 0; i < times; ++i) {
        for (Note note : pattern.notes) {
            note.startBeats += phrase_.lengthBeats;
            note.pitch += shift;
            phrase_.notes.push_back(note);
        }
        phrase_.lengthBeats += pattern.lengthBeats;
    }
}

void PhraseReader::CheckBarLine() const {
    // The remainder is taken from the nearest bar line, so with bars of 4 beats a length of 4.5 is
    // 0.5 too long and 7.5 is 0.5 too short.
    const double excess = std::remainder(phrase_.lengthBeats, barBeats_);
    if (std::abs(excess) < kBeatTolerance) return;
    throw LineError(fmt::format("a bar is too {} by {:g} of its {:g} beats", excess > 0 ? "long" : "short",
                                std::abs(excess), barBeats_));
}

}  // namespace lumaloo::sound
