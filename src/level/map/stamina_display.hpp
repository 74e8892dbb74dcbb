#pragma once

#include <cstdint>

#include "foundation/text/language_manager.hpp"

namespace lumaloo {

class SceneObject;

/// The main screen's stamina counter, as the pages reach it: `Provided<StaminaDisplay>::Find()`.
class StaminaDisplay {
public:
    virtual SceneObject& StaminaIcon() const = 0;
    /// 0 while the stamina is full.
    virtual int SecondsToNextPoint() const = 0;

protected:
    ~StaminaDisplay() = default;
};

/// The text of a key with the minutes and the seconds of a wait. Hours are not shown.
inline std::string CountdownText(std::string_view key, int64_t seconds) {
    return TextOf(key, {std::to_string(seconds / 60 % 60), std::to_string(seconds % 60)});
}

}  // namespace lumaloo
