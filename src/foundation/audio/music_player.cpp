/*
 * Keeps one audio source looping over clips that were loaded by path, with the volume doubling as
 * the pause switch.
 */
#include "foundation/audio/music_player.hpp"

namespace lumaloo {

void AudioManger::PreLoadAudioResource() {
    for (const std::string_view path : {kBoardMusic, kMainMusic}) clips_.emplace(path, AudioClip::Load(path));
}

void AudioManger::PlayAudio(std::string_view path) {
    const auto* clip = FindIn(clips_, path);
    if (!clip || !*clip || !source_) return;
    source_->SetClip(*clip);
    source_->loop = true;
    source_->Play();
}

void AudioManger::TurnVolume(float volume) {
    if (!source_) return;
    source_->SetVolume(volume);
    // Asks the source for the volume it kept instead of trusting the argument.
    source_->Volume() > 0 ? Resume() : Pause();
}

void AudioManger::Pause() {
    if (source_) source_->Pause();
}

void AudioManger::Resume() {
    if (source_ && !source_->Playing()) source_->Play();
}

}  // namespace lumaloo
