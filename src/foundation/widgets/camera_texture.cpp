/*
 * Copies a region of the drawn screen into a texture each frame while enabled. CaptureCamera sets
 * the region and makes the texture, OnEnable starts with the whole screen and hands the texture to
 * the picture, and OnFrame refills it until OnDisable lets go of it.
 */
#include "foundation/widgets/camera_texture.hpp"

#include "engine/draw/scene_view.hpp"
#include "engine/draw/screen.hpp"
#include "engine/scene/binder.hpp"
#include "ui/widgets/picture.hpp"

namespace lumaloo {
namespace {

/// What lies outside the source keeps its pixels.
void CopyRegion(const Image& source, int left, int top, Image& target) {
    // The loops cover only the overlap: with top at -10 and a target 50 high on a taller source,
    // rows 0 to 39 go to rows 10 to 49.
    const int right = std::min(source.width, left + target.width);
    const int bottom = std::min(source.height, top + target.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) target.At(x - left, y - top) = source.At(x, y);
    }
}

}  // namespace

std::shared_ptr<Texture> CameraTo2DTexture::CaptureCamera(const Rect& pixels) {
    // Thrown before anything changes, so the film in progress goes on.
    if (pixels.Empty()) throw std::invalid_argument("there is nothing to capture in an empty rectangle");
    cornerPixels_ = pixels.min;
    target_ = Texture::FromImage(Image(static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y)));
    return target_;
}

void CameraTo2DTexture::Bind(Binder& bind) {
    bind.Field("utsource", utsource);
}

void CameraTo2DTexture::OnEnable() {
    const std::shared_ptr<Texture> film = CaptureCamera({{0, 0}, Screen::Instance().PixelSize()});
    if (utsource) utsource->texture = film;
}

void CameraTo2DTexture::OnDisable() {
    target_ = nullptr;
    if (utsource) utsource->texture = nullptr;
}

void CameraTo2DTexture::OnFrame(float /*deltaSeconds*/) {
    // The picture is blanked for the shot, or it would film itself.
    std::shared_ptr<Texture> shown = utsource ? std::exchange(utsource->texture, nullptr) : nullptr;
    const Image screen = CaptureScreen();
    if (utsource) utsource->texture = std::move(shown);
    CopyRegion(screen, static_cast<int>(cornerPixels_.x), static_cast<int>(cornerPixels_.y),
               target_->EditRows(0, target_->Pixels().height));
}

}  // namespace lumaloo
