#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

/// How design units map to the window's pixels. The screen is `ManualHeight` units high, or higher
/// where it would otherwise be narrower than the design; the scene's root takes its size.
class Screen : public Service<Screen> {
public:
    Vec2 PixelSize() const { return pixelSize_; }
    void SetPixelSize(int width, int height);
    float ManualHeight() const { return manualHeight_; }
    void SetManualHeight(float units);

    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 Size() const { return pixelSize_ / pixelsPerUnit_; }
    /// Which bake of the art suits the screen: 1 or 2 pixels a unit.
    int ArtDensity() const { return pixelsPerUnit_ > 1.15f ? 2 : 1; }

    /// From world space to pixels, which count from the top left.
    Affine WorldToPixels() const { return {{pixelsPerUnit_, 0}, {0, -pixelsPerUnit_}, pixelSize_ / 2.0f}; }

    Signal<> onResized;

private:
    void Refit();

    Vec2 pixelSize_ = Scene::kDesignSize;
    float manualHeight_ = Scene::kDesignSize.y;
    float pixelsPerUnit_ = 1;
};

}  // namespace lumaloo
