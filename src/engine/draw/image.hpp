#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace lumaloo {

/// A colour as it lies in memory, with straight alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba From(Color color) {
        // A clamped channel is never negative, so adding a half rounds it, without the library call that
        // std::lround costs on every vertex of every frame.
        const auto byte = [](float channel) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
    Image() = default;
    Image(int imageWidth, int imageHeight, Rgba fill = {})
        : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(width) * height, fill) {}

    /// From the bytes of a picture file; nothing when they are none. The size is not limited here.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;

    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

}  // namespace lumaloo
