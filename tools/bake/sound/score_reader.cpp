/*
 * Builds a score from text in which each statement at the margin may open a body of indented
 * lines. A statement that takes a body stores a function in readBody_, and each indented line goes
 * to that function until the next statement or the end of the file. Kits named by "use" are read
 * in place by the same reader, so they share its instruments, patterns and settings. Names must be
 * defined before they are used. Faults in a line arise as LineError and leave with the path and
 * the line number added.
 */
#include "bake/sound/score_reader.hpp"

#include <cmath>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "bake/sound/phrase_reader.hpp"
#include "bake/sound/words.hpp"

namespace lumaloo::sound {
namespace {

using Words = std::span<const std::string>;

constexpr Range kSeconds{0, 20};
constexpr Range kEdgeSeconds{0.0005, 20};  // An attack or a release of no time would click.
constexpr Range kSemitones{-48, 48};
constexpr Range kDecibels{-60, 20};

// A stack of whole-number overtones: each is weaker by `rolloff` and dies sooner by `damping`.
void AddHarmonics(Instrument& instrument, const Layer& base, Options& options) {
    double count = 8;
    double rolloff = 1;
    double damping = 0;
    options.Take("count", count, {1, 64});
    options.Take("rolloff", rolloff, {0, 8});
    options.Take("damping", damping, {0, 4});
    // With a rolloff of 1 and a damping of 0.5, overtone 4 has a quarter of the base gain and half
    // its decay time. A decay of 0 stays 0, so such a stack holds its level. A count of 8.5 gives
    // 8 layers.
    for (int number = 1; number <= count; ++number) {
        Layer layer = base;
        layer.ratio *= number;
        layer.gain /= std::pow(number, rolloff);
        layer.decaySeconds /= std::pow(number, damping);
        instrument.layers.push_back(layer);
    }
}

// The options common to all kinds are taken first and those of one kind in its branch. What is
// left over is refused at the end, so "resonance" on a tone is an error and not silently ignored.
void ReadLayer(Instrument& instrument, Words words) {
    const std::string& kind = words.front();
    Options options(words.subspan(1));
    Layer layer;
    options.Take("ratio", layer.ratio, {0.01, 100});
    options.Take("gain", layer.gain, {0.0001, 10});
    options.Take("decay", layer.decaySeconds, kSeconds);
    if (kind == "tone") {
        instrument.layers.push_back(layer);
    } else if (kind == "harmonics") {
        AddHarmonics(instrument, layer, options);
    } else if (kind == "noise") {
        layer.kind = Layer::Kind::Noise;
        options.Take("resonance", layer.resonance, {0.3, 50});
        options.Take("grains", layer.grainsPerSecond, {0, 10000});
        instrument.layers.push_back(layer);
    } else {
        throw LineError(fmt::format("expected tone, harmonics or noise, not '{}'", kind));
    }
    options.RefuseTheRest();
}

// A line at the margin is a statement; the indented lines under it are its body.
class ScoreReader {
public:
    explicit ScoreReader(const TextSource& source) : source_(source) {}

    Score Read(const std::string& path) {
        const auto text = source_(path);
        if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", path));
        ReadLines(path, *text);
        // One note in one track is enough; a score made of rests alone is refused.
        for (const Track& track : score_.tracks) {
            if (!track.phrase.notes.empty()) return score_;
        }
        throw std::runtime_error(fmt::format("{}: no track plays a note", path));
    }

private:
    void ReadLines(const std::string& path, const std::string& text) {
        // Noted before the first line is read, so files that use each other in a circle do not
        // recurse without end.
        seenPaths_.insert(path);
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const std::vector<std::string> words = SplitWords(line);
            if (words.empty()) continue;
            try {
                // Words hold no white space, so the line starts with its first word only when it
                // is not indented. Blank lines and comments were skipped above and do not close a
                // body.
                if (line.starts_with(words.front())) {
                    ReadStatement(path, words);
                } else if (readBody_) {
                    readBody_(words);
                } else {
                    throw LineError("an indented line belongs under an instrument, a pattern or a track");
                }
            } catch (const LineError& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
            }
        }
        // A body ends with its file, so an indented line after "use" cannot add to whatever the
        // kit defined last.
        readBody_ = nullptr;
    }

    void ReadStatement(const std::string& path, Words words) {
        // The old body goes first, because it may refer to the phrase of a track that moves in
        // memory when the next track is added.
        readBody_ = nullptr;
        const std::string& keyword = words.front();
        if (words.size() < 2) throw LineError(fmt::format("expected a name or a value after '{}'", keyword));
        const std::string& subject = words[1];
        Options options(words.subspan(2));
        if (keyword == "use") {
            // The name is relative to the folder of the file that uses it: "kit.txt" in
            // "sounds/win.txt" becomes "sounds/kit.txt". Without a slash, rfind gives npos, npos +
            // 1 wraps to 0, and the folder is empty.
            Use(path.substr(0, path.rfind('/') + 1) + subject);
        } else if (keyword == "instrument") {
            BeginInstrument(subject, options);
        } else if (keyword == "pattern") {
            BeginPattern(subject);
        } else if (keyword == "track") {
            BeginTrack(subject, options);
        } else {
            ReadSetting(keyword, subject);
        }
        options.RefuseTheRest();
    }

    void ReadSetting(const std::string& keyword, const std::string& text) {
        const struct {
            std::string_view name;
            double& value;
            Range range;
        } settings[] = {
            {"tempo", score_.beatsPerMinute, {20, 2000}}, {"bar", barBeats_, {1, 32}},
            {"loop", score_.loopBeats, {1, 1024}},        {"swing", score_.swingBeats, {0, 0.25}},
            {"room", score_.roomSeconds, {0.1, 5}},       {"level", score_.levelDecibels, kDecibels},
        };
        for (const auto& setting : settings) {
            if (setting.name != keyword) continue;
            // Tracks are checked against the bar and the loop while they are read, so a later
            // change would leave them checked against old values. A pattern likewise keeps the bar
            // length that held when it began.
            if (!score_.tracks.empty()) throw LineError(fmt::format("'{}' goes before the tracks", keyword));
            setting.value = ReadNumber(text, keyword, setting.range);
            return;
        }
        throw LineError(fmt::format("unknown statement '{}'", keyword));
    }

    void Use(const std::string& path) {
        // A kit reached by two routes is read once; a second reading would fail on its repeated
        // names.
        if (seenPaths_.contains(path)) return;
        const auto text = source_(path);
        if (!text) throw LineError(fmt::format("cannot read '{}'", path));
        ReadLines(path, *text);
    }

    void BeginInstrument(const std::string& name, Options& options) {
        if (instruments_.contains(name)) throw LineError(fmt::format("a second instrument '{}'", name));
        // References into a map stay valid as it grows, so the body may keep this one.
        Instrument& instrument = instruments_[name];
        options.Take("attack", instrument.attackSeconds, kEdgeSeconds);
        options.Take("release", instrument.releaseSeconds, kEdgeSeconds);
        options.Take("ring", instrument.ringSeconds, kSeconds);
        options.Take("bend", instrument.bendSemitones, kSemitones);
        // The pitch curve divides by this time, so it may not be 0 either.
        options.Take("settle", instrument.settleSeconds, kEdgeSeconds);
        options.Take("vibrato", instrument.vibratoSemitones, {0, 12});
        options.Take("rate", instrument.vibratoHertz, {0.1, 100});
        readBody_ = [&instrument](Words words) { ReadLayer(instrument, words); };
    }

    void BeginPattern(const std::string& name) {
        if (patterns_.contains(name)) throw LineError(fmt::format("a second pattern '{}'", name));
        BeginPhrase(patterns_[name]);
    }

    void BeginTrack(const std::string& instrumentName, Options& options) {
        const auto found = instruments_.find(instrumentName);
        if (found == instruments_.end()) {
            throw LineError(fmt::format("unknown instrument '{}'", instrumentName));
        }
        // The track gets its own copy. The instrument is complete by now, since its body closed
        // when this statement began and its name cannot be defined again.
        Track& track = score_.tracks.emplace_back(Track{.instrument = found->second});
        options.Take("gain", track.gainDecibels, kDecibels);
        options.Take("pan", track.pan, {-1, 1});
        options.Take("send", track.send, {0, 2});
        options.Take("transpose", track.transposeSemitones, kSemitones);
        BeginPhrase(track.phrase);
    }

    void BeginPhrase(Phrase& phrase) {
        // The reader lives inside the stored function, and "mutable" lets it change there, so a
        // note length given on one line still holds on the next line of the same body.
        readBody_ = [this, &phrase,
                     reader = PhraseReader(phrase, patterns_, barBeats_)](Words words) mutable {
            for (const std::string& word : words) reader.Read(word);
            // Checked after each line, so the error names the line that overran. A phrase shorter
            // than the loop is accepted.
            if (score_.IsLoop() && phrase.lengthBeats > score_.loopBeats + kBeatTolerance) {
                throw LineError(fmt::format("{:g} beats do not fit in a loop of {:g}", phrase.lengthBeats,
                                            score_.loopBeats));
            }
        };
    }

    const TextSource& source_;
    Score score_;
    double barBeats_ = 4;
    std::map<std::string, Instrument> instruments_;
    Patterns patterns_;
    std::set<std::string> seenPaths_;
    // Reads one indented line of the open body; empty when no statement is open to take one.
    std::function<void(Words)> readBody_;
};

}  // namespace

Score ReadScore(const std::string& path, const TextSource& source) {
    return ScoreReader(source).Read(path);
}

}  // namespace lumaloo::sound
