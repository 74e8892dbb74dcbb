#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/sound/score.hpp"

namespace lumaloo::sound {

using Patterns = std::map<std::string, Phrase, std::less<>>;

// Beats that differ by less than this are the same moment: thirds of a beat do not add up exactly.
inline constexpr double kBeatTolerance = 1e-6;

// Adds written music to a phrase, word by word. The phrase and the patterns must outlive the reader.
class PhraseReader {
public:
    PhraseReader(Phrase& phrase, const Patterns& patterns, double barBeats)
        : phrase_(phrase), patterns_(patterns), barBeats_(barBeats) {}

    // A note, a chord, a rest, a bar line or a pattern's name; throws LineError on anything else.
    void Read(std::string_view word);

private:
    void ReadNotes(std::string_view word);
    void ReadPattern(std::string_view word);
    void CheckBarLine() const;

    Phrase& phrase_;
    const Patterns& patterns_;
    double barBeats_;
    double noteBeats_ = 1;  // A note without a length lasts as long as the one before it.
};

}  // namespace lumaloo::sound
