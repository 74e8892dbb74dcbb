/*
 * Loads, changes and saves pictures as tightly packed RGBA pixels, with SDL doing the file work.
 * Load converts whatever format the file has, and Save lends the pixels to a temporary surface.
 * BleedColour spreads colour outwards ring by ring through TakeColourOfNeighbours, and Paste
 * copies one picture into another. SDL failures become a BakeError with the path.
 */
#include "bake/art/picture.hpp"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "bake/art/bake_error.hpp"

namespace lumaloo {
namespace {

constexpr int kBleedPixels = 4;
constexpr int kBytesPerPixel = sizeof(Picture::Pixel);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        throw BakeError(path, SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

}  // namespace

// IndexOf(0, height) is the pixel count, width times height. It reads width_, so that member must
// stay declared before pixels_. The pixels start out clear and black.
Picture::Picture(int width, int height) : width_(width), height_(height), pixels_(IndexOf(0, height)) {}

Picture Picture::Load(const std::string& path) {
    const Surface file = Own(IMG_Load(path.c_str()), path);
    Picture picture(file->w, file->h);
    // The file's rows may carry padding, hence its own pitch; the target rows are exactly w * 4
    // bytes. RGBA32 means the byte order red, green, blue, alpha on any machine, which matches
    // Pixel.
    if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels_.data(), file->w * kBytesPerPixel) != 0) {
        throw BakeError(path, SDL_GetError());
    }
    return picture;
}

void Picture::Save(const std::string& path) const {
    // SDL has no read-only surface; saving leaves the pixels alone.
    auto* pixels = const_cast<Pixel*>(pixels_.data());
    // The surface borrows the pixels without copying them, and freeing it leaves them to the
    // Picture.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, kBytesPerPixel * 8,
                                               width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            path);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw BakeError(path, SDL_GetError());
    }
}

void Picture::BleedColour() {
    std::vector<std::uint8_t> coloured(pixels_.size());
    std::ranges::transform(pixels_, coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
    for (int ring = 0; ring < kBleedPixels; ++ring) {
        // Each ring reads the flags of the ring before. With a single set of flags, colour would
        // run along the scan direction in one pass instead of growing by one pixel.
        const std::vector<std::uint8_t> before = coloured;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                coloured[IndexOf(x, y)] = before[IndexOf(x, y)] || TakeColourOfNeighbours(x, y, before);
            }
        }
    }
}

bool Picture::TakeColourOfNeighbours(int x, int y, const std::vector<std::uint8_t>& coloured) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
            if (const std::size_t index = IndexOf(column, row); coloured[index]) {
                red += pixels_[index].red;
                green += pixels_[index].green;
                blue += pixels_[index].blue;
                ++count;
            }
        }
    }
    if (count == 0) {
        return false;
    }
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    // Alpha stays 0, so the pixel remains invisible. Means round down: reds of 200 and 101 give
    // 150.
    pixels_[IndexOf(x, y)] = {mean(red), mean(green), mean(blue), 0};
    return true;
}

// The target area with its margin must lie inside this picture, since a column past the right edge
// would index into the next row. Pixels are replaced, alpha included, not blended.
void Picture::Paste(const Picture& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height_ + margin; ++y) {
        for (int x = -margin; x < source.width_ + margin; ++x) {
            // Clamping repeats the edge: with width 10 and margin 2, x runs from -2 to 11, where
            // -2 and -1 read column 0 and 10 and 11 read column 9.
            const std::size_t nearest =
                source.IndexOf(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
            pixels_.at(IndexOf(left + x, top + y)) = source.pixels_[nearest];
        }
    }
}

}  // namespace lumaloo
