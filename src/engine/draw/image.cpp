/*
 * Converts between picture files and an Image through SDL surfaces. Decoding ends in ImageOf,
 * which brings a surface of another format to the four bytes of Rgba; encoding writes into a
 * buffer in memory.
 */
#include "engine/draw/image.hpp"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/draw/sdl_handles.hpp"

namespace lumaloo {

std::optional<Image> ImageOf(SdlOwned<SDL_Surface> surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // A failed conversion leaves the surface null and is caught here too.
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    Image image(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    // A surface's rows may be padded, so the source moves on by the pitch, not the width.
    for (int y = 0; y < image.height; ++y, row += surface->pitch) {
        std::memcpy(&image.At(0, y), row, image.width * sizeof(Rgba));
    }
    return image;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    // Once and up front, because the library would otherwise do it on whichever threads come first.
    [[maybe_unused]] static const int kFormats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return source ? ImageOf(SdlOwned<SDL_Surface>(IMG_Load_RW(source, 1))) : std::nullopt;
}

std::string Image::EncodePng() const {
    // Room for pixels that do not compress at all.
    std::string bytes(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* target = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SavePNG_RW(SurfaceOver(*this).get(), target, 0) == 0;
    // The write position is the size of the file, and can only be asked before the target is
    // closed.
    bytes.resize(SDL_RWtell(target));
    SDL_RWclose(target);
    if (!saved) throw std::runtime_error(IMG_GetError());
    return bytes;
}

}  // namespace lumaloo
