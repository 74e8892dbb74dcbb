#pragma once

#include "engine/draw/canvas.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {

/// Makes its object a layer: what is below it is sorted among itself and drawn as one, at the object's
/// depth.
class Panel : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Value("clip", clips);
        bind.Value("cull", culls);
        bind.Value("takesInput", takesInput);
    }

    void Present(Presence& presence) override {
        presence.layer = true;
        presence.clips |= clips;
        presence.culls = culls;
        presence.letsInputThrough = !takesInput;
    }

    /// Shows its content only within its rectangle.
    bool clips = false;
    /// Skips its content while its rectangle is out of sight.
    bool culls = false;
    bool takesInput = true;
};

}  // namespace lumaloo
