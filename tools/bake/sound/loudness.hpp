#pragma once

#include "bake/sound/signal.hpp"

namespace lumaloo::sound {

double Peak(const Clip& clip);

// The level, weighted as the ear weighs it, of the clip's loudest stretch of the given length.
// A full-scale tone of middle pitch gives about 0.7.
double Loudness(const Clip& clip, double windowSeconds);

}  // namespace lumaloo::sound
