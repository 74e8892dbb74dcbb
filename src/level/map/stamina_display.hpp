#pragma once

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

}  // namespace lumaloo
