/*
 * Opens SDL_mixer as the sound device and hands out voices of two kinds: loops go to the library's
 * single music stream, and effects each take one of a fixed set of channels. The flags in taken_
 * say which channels are held. Effect voices write to those flags through a reference, so the
 * mixer must outlive them.
 */
#include "engine/sound/mixer.hpp"

#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.hpp"

namespace lumaloo {
namespace {

constexpr int kChannels = 24;
// At the 44100 frames a second asked for below, one buffer is about 23 milliseconds of sound.
constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// A loop is long, so it is streamed from its file.
class MusicVoice : public Voice {
public:
    // Owns the music. Mix_FreeMusic also stops it if it is the one playing, so destroying the
    // voice ends the sound.
    explicit MusicVoice(Mix_Music* music) : music_(music, &Mix_FreeMusic) {}

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_;
};

/// Holds its channel until it is destroyed, so that it can never silence a later sound.
class EffectVoice : public Voice {
public:
    // Marks the slot as taken and binds the reference to that same slot. The clip is held because
    // the channel plays straight from its samples.
    EffectVoice(std::shared_ptr<const AudioClip> clip, int channel, bool& channelTaken)
        : clip_(std::move(clip)), channel_(channel), channelTaken_(channelTaken = true) {}
    ~EffectVoice() override {
        // The channel is silenced before its slot is given back and before clip_ lets go of the
        // samples.
        Mix_HaltChannel(channel_);
        channelTaken_ = false;
    }

    void SetVolume(float volume) override { Mix_Volume(channel_, MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }

private:
    std::shared_ptr<const AudioClip> clip_;
    int channel_;
    bool& channelTaken_;
};

class Mixer : public SoundDevice {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }
    ~Mixer() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare(const AudioClip& clip) override {
        if (clip.samples) return;
        // The samples stay with the clip, so its later plays share them. A failed load leaves them
        // null, and the next call tries again.
        clip.samples = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(clip.file.c_str()), &Mix_FreeChunk);
    }

    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        return loop ? PlayMusic(*clip, volume) : PlayEffect(std::move(clip), volume);
    }

private:
    static std::unique_ptr<Voice> PlayMusic(const AudioClip& clip, float volume) {
        Mix_Music* music = Mix_LoadMUS(clip.file.c_str());
        if (!music) return nullptr;
        auto voice = std::make_unique<MusicVoice>(music);
        voice->SetVolume(volume);
        Mix_PlayMusic(music, -1);
        return voice;
    }

    std::unique_ptr<Voice> PlayEffect(std::shared_ptr<const AudioClip> clip, float volume) {
        Prepare(*clip);
        auto* samples = static_cast<Mix_Chunk*>(clip->samples.get());
        const auto channel =
            static_cast<int>(std::find(taken_.begin(), taken_.end(), false) - taken_.begin());
        // With all 24 channels held, find returns the end and the index is 24, which must not
        // reach taken_.
        if (!samples || channel == kChannels) return nullptr;
        auto voice = std::make_unique<EffectVoice>(std::move(clip), channel, taken_[channel]);
        // A channel keeps the volume of its last sound, so it is set before playing starts.
        voice->SetVolume(volume);
        Mix_PlayChannel(channel, samples, 0);
        return voice;
    }

    std::array<bool, kChannels> taken_{};
};

}  // namespace

std::unique_ptr<SoundDevice> OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
        return std::make_unique<Mixer>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

}  // namespace lumaloo
