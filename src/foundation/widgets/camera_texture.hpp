#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

class Picture;
class Texture;

/// While enabled, shows the rest of the screen in the picture bound as "utsource". It draws the scene
/// in software every frame, which is slow.
class CameraTo2DTexture : public Component {
public:
    /// Films a part of the screen from now on, given in pixels from the top left, into a new texture.
    std::shared_ptr<Texture> CaptureCamera(const Rect& pixels);

    void Bind(Binder& bind) override;

    Ref<Picture> utsource;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float deltaSeconds) override;

    std::shared_ptr<Texture> target_;
    Vec2 cornerPixels_{0, 0};
};

}  // namespace lumaloo
