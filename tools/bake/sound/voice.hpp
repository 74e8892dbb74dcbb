#pragma once

#include <cstdint>

#include "bake/sound/score.hpp"
#include "bake/sound/signal.hpp"

namespace lumaloo::sound {

// One note at full strength, from silence to silence. The seed picks its noise.
Signal PlayNote(const Instrument& instrument, double pitch, double glideSemitones, double seconds,
                std::uint32_t seed);

}  // namespace lumaloo::sound
