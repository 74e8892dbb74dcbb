#include "foundation/audio/sound_cue.hpp"

#include <stdexcept>

#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "engine/sound/audio_source.hpp"
#include "foundation/audio/sound_effect.hpp"

namespace lumaloo {

void SoundCue::Bind(Binder& bind) {
    bind.Value("sound", sound_);
    if (!AudioClip::Load("Sounds/" + sound_)) throw std::invalid_argument("there is no sound " + sound_);
}

Task<> SoundCue::Play() {
    // A page that is hidden again before it was ever drawn stays silent.
    co_await NextFrame();
    SoundEffect::Instance().PlaySound(sound_);
}

}  // namespace lumaloo
