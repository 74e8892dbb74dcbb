/*
 * Works out how many pixels a design unit takes and gives the scene's root the resulting size,
 * before onResized tells of a new pixel size.
 */
#include "engine/draw/screen.hpp"

namespace lumaloo {

void Screen::SetPixelSize(int width, int height) {
    // At least one pixel, because Size divides by a scale made from these.
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    if (std::exchange(pixelSize_, size) == size) return;
    Refit();
    onResized.Emit();
}

void Screen::SetManualHeight(float units) {
    manualHeight_ = units;
    Refit();
}

void Screen::Refit() {
    pixelsPerUnit_ = std::min(pixelSize_.y / manualHeight_, pixelSize_.x / Scene::kDesignSize.x);
    Scene::Instance().Root().size = Size();
}

}  // namespace lumaloo
