#pragma once

#include <string>

#include "engine/routines/task.hpp"

namespace lumaloo {

/// Reports the video of this key, which has just closed, and pays what its video point promises.
Task<> SettleVideo(std::string key);

/// Opens the result page of the red packets on this many coins.
void ShowVideoReward(int coins);

}  // namespace lumaloo
