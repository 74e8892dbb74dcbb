#pragma once

#include <memory>

#include <SDL.h>

#include "engine/draw/image.hpp"

// For the engine's own source files only.
namespace lumaloo {

struct SdlRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlRelease>;

/// A surface over the image's own pixels, to be read only.
inline SdlOwned<SDL_Surface> SurfaceOver(const Image& image) {
    return SdlOwned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()),
                                                                    image.width, image.height, 32,
                                                                    image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

/// A copy of the surface's pixels; nothing for no surface.
std::optional<Image> ImageOf(SdlOwned<SDL_Surface> surface);

}  // namespace lumaloo
