/*
 * Checks which sounds and music reach the device, and how often. A recording device takes the
 * place of the real one and notes the path of each clip prepared or played, so the tests count
 * plays without making a sound. Effects are limited per clip and play on pooled objects, which is
 * why several tests let time pass or clear the pools between bursts. The music tests extend the
 * same fixture.
 */
#include "foundation/audio/sound_effect.hpp"

#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/sound/audio_source.hpp"
#include "foundation/audio/music_player.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/tables/table_manager.hpp"
#include "support/table_line.hpp"
#include "support/world_test.hpp"
#include "ui/widgets/button.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;

// `Play` gives back no voice, so the players have to manage without one.
struct ListeningDevice : SoundDevice, Tracked {
    void Prepare(const AudioClip& clip) override { loaded.push_back(clip.path); }
    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, float volume, bool /*loop*/) override {
        played.push_back(clip->path);
        lastVolume = volume;
        return nullptr;
    }

    std::vector<std::string> loaded, played;
    float lastVolume = 0;
};

struct SoundEffects : WorldTest {
    // The members are initialised before this body runs, so the device exists when it is lent.
    SoundEffects() { Provided<SoundDevice>::Lend(device); }

    /// How many of five plays at once are heard.
    size_t Burst(std::string_view name) {
        // Clears only the plays; `loaded` keeps growing until a test empties it.
        device.played.clear();
        for (int i = 0; i < 5; ++i) sounds.PlaySound(name);
        return device.played.size();
    }

    ListeningDevice device;
    SoundEffect& sounds = SoundEffect::Instance();
};

// The limit counts per clip, so move and touch get three plays each. After three seconds those
// have ended, and two more bursts of three find the 2 x 3 = 6 sources already there and add none.
TEST_F(SoundEffects, OneClipPlaysThreeTimesAtMostAndItsObjectsGoBackToThePool) {
    EXPECT_EQ(Burst(SoundEffect::move), 3u);
    EXPECT_EQ(Burst(SoundEffect::touch), 3u);
    Pass(3);
    EXPECT_EQ(Burst(SoundEffect::hitTip), 3u);
    EXPECT_EQ(Burst(SoundEffect::move), 3u);
    EXPECT_EQ(Root().AllInChildren<AudioSource>().size(), 6u);
}

TEST_F(SoundEffects, AClipIsNotMutedByClearedPoolsOrByThePause) {
    Burst(SoundEffect::move);
    // Clearing the pools removes objects whose sounds are still counted as playing. If the count
    // were not reset with them, move would stay at its limit for good.
    WidgetBufferManager::Instance().ClearObjs();
    EXPECT_EQ(Burst(SoundEffect::move), 3u);
    // The end of a play is timed in real time, so a stopped game clock must not hold on to the
    // three places.
    Clock::Instance().timeScale = 0;
    Pass(3);
    EXPECT_EQ(Burst(SoundEffect::move), 3u);
}

TEST_F(SoundEffects, NothingPlaysWhenMutedOrWithoutAClip) {
    for (const char* name : {"", "None", "no_such_sound"}) EXPECT_EQ(Burst(name), 0u) << name;
    sounds.TurnVolume(0);
    EXPECT_EQ(Burst(SoundEffect::move), 0u);
    // A muted effect does not even load its clip.
    EXPECT_TRUE(device.loaded.empty());
    sounds.TurnVolume(0.25f);
    sounds.PlaySound(SoundEffect::move);
    EXPECT_EQ(device.lastVolume, 0.25f);
}

TEST_F(SoundEffects, PreloadingCoversTheNamedSoundsAndTheTablesUntilTheyAreCleared) {
    assetFolder.Write("Table/element.txt",
                      TableLine<Tab_Element>(1, {{Tab_Element::ID_PRODUCESOUND, "make_bomb"}}));
    assetFolder.Write("Table/square.txt",
                      TableLine<Tab_Square>(1, {{Tab_Square::ID_ELIMINATESOUND, "ice_crack"}}));
    sounds.PreLoadSoundResource();
    // Nine named sounds plus one from each table. The exchange empties the list, so that later
    // loads stand out.
    EXPECT_EQ(std::exchange(device.loaded, {}).size(), 9u + 2);
    // Already preloaded, so it adds nothing to `loaded`. After the clearing, five plays load the
    // clip once, and the earlier play no longer uses up a place.
    sounds.PlaySound("ice_crack");
    sounds.ClearSounds();
    EXPECT_EQ(Burst("ice_crack"), 3u);
    EXPECT_THAT(device.loaded, ElementsAre("Sounds/ice_crack"));
}

TEST_F(SoundEffects, ButtonsClick) {
    Root().CreateChild("button").Add<Button>().Click();
    EXPECT_THAT(device.played, ElementsAre("Sounds/click"));
}

struct Music : SoundEffects {
    // The base constructor has lent the device by now, so the music starts on the recording one.
    Music() { music.Init(); }

    const AudioSource& Source() const { return music.Object().Get<AudioSource>(); }

    AudioManger& music = AudioManger::Instance();
};

TEST_F(Music, OnlyAPreloadedTrackPlaysAndTheSwitchPausesAndResumesIt) {
    // Not preloaded yet, so nothing is played and nothing is kept waiting for the preload.
    music.PlayAudio(AudioManger::kBoardMusic);
    EXPECT_TRUE(device.played.empty());
    music.PreLoadAudioResource();
    // Preloading twice must not lead to a second play.
    music.PreLoadAudioResource();
    music.PlayAudio(AudioManger::kBoardMusic);
    EXPECT_THAT(device.played, ElementsAre("Sounds/BGM2"));
    EXPECT_TRUE(Source().loop);

    music.Close();
    EXPECT_FALSE(Source().Playing());
    // Resumes the paused clip; no new call to `PlayAudio` is needed.
    music.Open();
    EXPECT_TRUE(Source().Playing());
    EXPECT_EQ(Source().Volume(), 0.5f);
    EXPECT_EQ(Source().CurrentClip()->path, "Sounds/BGM2");
}

}  // namespace
}  // namespace lumaloo
