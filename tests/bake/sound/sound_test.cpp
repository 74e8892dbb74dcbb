/*
 * Reads short scores from text and checks the notes they give, the messages for faulty ones and
 * the sound mixed from them. Read stands in front of the other tests: it serves the score and its
 * instrument files from memory, so file names and line numbers in the messages are fixed. The mix
 * tests pass its scores on to Mix and compare the samples.
 */
#include <map>

#include <gtest/gtest.h>

#include "bake/sound/loudness.hpp"
#include "bake/sound/mixer.hpp"
#include "bake/sound/score_reader.hpp"

namespace lumaloo::sound {
namespace {

// The text starts on line 2, after the line that brings in the instrument "organ".
Score Read(const std::string& text) {
    const std::map<std::string, std::string> files{
        {"in/a.sound", "use good.kit\n" + text},
        {"in/good.kit", "use good.kit\ninstrument organ release=0.3\n  harmonics count=3\n"},
        {"in/bad.kit", "instrument odd\n\n  tone gain=loud\n"},
    };
    return ReadScore("in/a.sound", [&](const std::string& path) -> std::optional<std::string> {
        // An empty result is how a missing file is reported to the reader.
        if (!files.contains(path)) return std::nullopt;
        return files.at(path);
    });
}

TEST(SoundScore, PlacesNotesChordsRestsAndPatterns) {
    // A length holds until the next one is given, so the rest and the glide in the pattern also
    // last a third and the pattern fills one beat. Lowered by 2, F#4 (66) becomes 64 and Bb3 (58)
    // becomes 56, while the glide keeps its 2 semitones. Played twice from beat 2, it starts at 2
    // and at 3.
    const Score score = Read(
        "bar 2\n"
        "pattern turn\n"
        "  F#4:1/3 - Bb3>C4@.5  # a comment\n"
        "track organ\n"
        "  C4+E4:2 | turn^-2*2 |\n");

    const Note expected[] = {{0, 2, 64, 0, 1},      {0, 2, 60, 0, 1},
                             {2, 1. / 3, 64, 0, 1}, {8. / 3, 1. / 3, 56, 2, 0.5},
                             {3, 1. / 3, 64, 0, 1}, {11. / 3, 1. / 3, 56, 2, 0.5}};
    const std::vector<Note>& notes = score.tracks.at(0).phrase.notes;
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        for (const auto field :
             {&Note::startBeats, &Note::lengthBeats, &Note::pitch, &Note::glideSemitones, &Note::strength}) {
            EXPECT_NEAR(notes[i].*field, expected[i].*field, 1e-9) << "note " << i;
        }
    }
}

TEST(SoundScore, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"use bad.kit", "in/bad.kit:3: gain must be a number"},
        {"use lost.kit", "in/a.sound:2: cannot read 'in/lost.kit'"},
        {"tempo nan", "in/a.sound:2: tempo must be a number"},
        {"  C4", "in/a.sound:2: an indented line"},
        {"track kazoo", "in/a.sound:2: unknown instrument 'kazoo'"},
        {"track organ gian=1", "in/a.sound:2: unknown option 'gian'"},
        {"track organ\n  C4+", "in/a.sound:3: '' is not a note"},
        {"track organ\n  C4:3.5 |", "in/a.sound:3: a bar is too short by 0.5"},
        {"pattern a\n  C4 a", "in/a.sound:3: the pattern 'a' plays itself"},
        {"loop 4\ntrack organ\n  C4:4\n  D4", "in/a.sound:5: 8 beats do not fit"},
        {"track organ\n  -", "in/a.sound: no track plays a note"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

// A bar written twice has no seam in its middle, so it shows what the bar's own seam must sound like.
TEST(SoundMix, ALoopRunsOnAcrossItsSeam) {
    // At 480 beats a minute, 4 beats last the half second measured below. What still sounds of the
    // last G4 must carry on into the start of the loop.
    const Clip once = Mix(Read("tempo 480\nloop 4\ntrack organ\n  C4:2 G4"));
    const Clip twice = Mix(Read("tempo 480\nloop 8\ntrack organ\n  C4:2 G4 C4 G4"));

    ASSERT_EQ(once.size(), 2u);
    const std::size_t length = SampleCount(0.5);
    for (std::size_t side = 0; side < once.size(); ++side) {
        ASSERT_EQ(once[side].size(), length);
        // Runs over both halves of the longer clip and compares each with the same short one.
        for (std::size_t i = 0; i < 2 * length; ++i) {
            ASSERT_NEAR(once[side][i % length], twice[side].at(i), 1e-4) << "sample " << i;
        }
    }
}

TEST(SoundMix, EffectsAreEquallyLoudAndNeverClipOrClick) {
    // The gains lie 60 apart, yet both clips must come out equally loud, so the level is set after
    // the mix. The third asks for far too much level and must still stay below full scale.
    const Clip faint = Mix(Read("track organ gain=-40\n  C3:.3"));
    const Clip dense = Mix(Read("track organ gain=20\n  C5+E5+G5>G6:.3"));
    const Clip forced = Mix(Read("level 20\ntrack organ\n  C5:.05"));

    EXPECT_NEAR(Loudness(faint, 0.2), Loudness(dense, 0.2), 1e-6);
    for (const Clip& clip : {faint, dense, forced}) {
        ASSERT_EQ(clip.size(), 1u);
        EXPECT_LT(Peak(clip), 1);
        // A clip that starts or ends away from zero would be heard as a click.
        EXPECT_EQ(clip[0].front(), 0);
        EXPECT_EQ(clip[0].back(), 0);
    }
}

}  // namespace
}  // namespace lumaloo::sound
