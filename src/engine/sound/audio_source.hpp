#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// A baked sound. Its samples are in memory only while somebody holds the clip.
struct AudioClip {
    /// By resource path ("Sounds/click"); null when there is no such sound.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    std::string path;
    std::string file;
    float seconds = 0;
    /// What the sound device has made of the file.
    mutable std::shared_ptr<void> samples;
};

/// A sound that is being played. Destroying it ends the sound.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Found through `Provided<SoundDevice>`. Without one the game is silent and otherwise the same.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    /// Reads an effect now, so that its first play need not.
    virtual void Prepare(const AudioClip& /*clip*/) {}
    /// Null when the sound cannot be played. There is one looping voice at a time.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
};

/// Plays one clip at a time, and falls silent when it is hidden.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& CurrentClip() const { return clip_; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// Goes on after a pause; else plays from the start. Nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    bool Playing() const;

    void Bind(Binder& bind) override;

    bool loop = false;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    double SecondsPlayed() const;

    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<Voice> voice_;
    State state_ = State::Stopped;
    float volume_ = 1;
    bool playsWhenEnabled_ = false;
    double startedAtSeconds_ = 0;
    double playedBeforePauseSeconds_ = 0;
};

}  // namespace lumaloo
