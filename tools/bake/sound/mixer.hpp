#pragma once

#include "bake/sound/score.hpp"
#include "bake/sound/signal.hpp"

namespace lumaloo::sound {

// Plays the score at the common loudness: an effect as one channel that starts and ends in silence,
// music as two channels whose end runs on into their start. A silent score gives no channel.
Clip Mix(const Score& score);

}  // namespace lumaloo::sound
