/*
 * Plays a clip through the provided SoundDevice but keeps its own time by the real-time clock, so
 * Playing answers the same when there is no voice. Play, Pause and Stop move state_, voice_ and
 * the two time fields together. Loading a clip finds its file and length and leaves the samples to
 * the device.
 */
#include "engine/sound/audio_source.hpp"

#include <fstream>

#include "engine/core/clock.hpp"
#include "engine/files/resources.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

// The bake writes the plain 44-byte header, which has the bytes a second and the data's length.
float WaveSeconds(const std::string& file) {
    // A file that cannot be read leaves zeros here, which come out as 0 seconds. Otherwise 352800
    // bytes of data at 176400 a second make 2 seconds.
    unsigned char head[44] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head), sizeof head);
    const auto number = [&](int at) {
        return static_cast<float>(head[at] | head[at + 1] << 8 | head[at + 2] << 16 |
                                  uint32_t{head[at + 3]} << 24);
    };
    return number(28) > 0 ? number(40) / number(28) : 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    const std::optional<std::string> file = Resources::Instance().Locate(std::string(path) + ".wav");
    return file ? std::make_shared<AudioClip>(std::string(path), *file, WaveSeconds(*file)) : nullptr;
}

void AudioSource::Bind(Binder& bind) {
    if (std::string name; bind.Value("sound", name)) {
        clip_ = AudioClip::Load("Sounds/" + name);
        if (!clip_) throw MissingError("there is no sound \"" + name + "\"");
    }
    bind.Value("volume", volume_);
    bind.Value("loop", loop);
    bind.Value("play", playsWhenEnabled_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping before the swap keeps Playing from reading a null clip_, since the state is Playing
    // only while there is a clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (voice_) voice_->SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (state_ != State::Paused) {
        Stop();
        if (SoundDevice* device = Provided<SoundDevice>::Find()) voice_ = device->Play(clip_, volume_, loop);
    } else if (voice_) {
        voice_->SetPaused(false);
    }
    state_ = State::Playing;
    // Added to what Pause saved, this keeps the count going: paused after 2 seconds and resumed
    // for 3, SecondsPlayed gives 5.
    startedAtSeconds_ = Clock::Instance().RealSeconds();
}

void AudioSource::Pause() {
    // A clip that has run out is not paused, so the next Play starts it afresh.
    if (!Playing()) return;
    playedBeforePauseSeconds_ = SecondsPlayed();
    state_ = State::Paused;
    if (voice_) voice_->SetPaused(true);
}

void AudioSource::Stop() {
    voice_.reset();
    state_ = State::Stopped;
    playedBeforePauseSeconds_ = 0;
}

bool AudioSource::Playing() const {
    return state_ == State::Playing && (loop || SecondsPlayed() < clip_->seconds);
}

void AudioSource::OnEnable() {
    if (playsWhenEnabled_) Play();
}

double AudioSource::SecondsPlayed() const {
    return playedBeforePauseSeconds_ + Clock::Instance().RealSeconds() - startedAtSeconds_;
}

}  // namespace lumaloo
