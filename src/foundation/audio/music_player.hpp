#pragma once

#include "engine/core/string_map.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sound/audio_source.hpp"

namespace lumaloo {

/// The audio manager: it plays the one looping background music.
class AudioManger : public SoleComponent<AudioManger> {
public:
    static constexpr std::string_view kMainMusic = "Sounds/mainbgm";
    static constexpr std::string_view kBoardMusic = "Sounds/BGM2";

    static AudioManger& Instance() { return FindOrCreate("AudioManger"); }

    /// Adds the music's source. Before that, every operation but preloading does nothing.
    void Init() { source_ = Object().GetOrAdd<AudioSource>(); }
    void PreLoadAudioResource();
    /// From its start. A clip that was not preloaded leaves the music as it is.
    void PlayAudio(std::string_view path);

    /// Volume 0 pauses the music, and any other plays it.
    void TurnVolume(float volume);
    void Open() { TurnVolume(0.5f); }
    void Close() { TurnVolume(0); }
    void Pause();
    void Resume();
    void StopAudio() { Pause(); }

private:
    Ref<AudioSource> source_;
    StringMap<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace lumaloo
