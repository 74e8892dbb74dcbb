/*
 * Logs a notice's text with its duration, 3.5 seconds by default.
 */
#pragma once

#include "engine/core/log.hpp"

namespace lumaloo {

inline void ShowNotice(const std::string& text, float seconds = 3.5f) {
    Log::Info("Notice for {} s: {}", seconds, text);
}

}  // namespace lumaloo
