#pragma once

#include <string>

#include "bake/sound/signal.hpp"

namespace lumaloo::sound {

// The bytes of a WAV file: a 44-byte header, then 16-bit samples.
std::string EncodeWave(const Clip& clip);

}  // namespace lumaloo::sound
