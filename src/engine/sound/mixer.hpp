#pragma once

#include <memory>

#include "engine/sound/audio_source.hpp"

namespace lumaloo {

/// The machine's sound device; null when it has none.
std::unique_ptr<SoundDevice> OpenMixer();

}  // namespace lumaloo
