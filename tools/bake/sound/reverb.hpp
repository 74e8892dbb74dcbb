#pragma once

#include "bake/sound/signal.hpp"

namespace lumaloo::sound {

// Adds to the clip what a room makes of `sent`, which is as long as the clip.
void AddReverb(Clip& clip, const Signal& sent, double decaySeconds);

}  // namespace lumaloo::sound
