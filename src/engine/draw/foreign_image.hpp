#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/image.hpp"

// Pictures that come from outside the game. A few bytes may claim to be gigabytes of pixels, so the size
// is checked before anything is decoded.
namespace lumaloo {

inline constexpr int kLargestForeignSidePixels = 2048;

/// A PNG or JPEG file. Nothing for any other bytes, or for a picture that is too large.
std::optional<Image> DecodeForeignImage(std::string_view bytes);

/// The shapes of an SVG document, without its text, drawn as large as fits the given size. Nothing when
/// it is no SVG or that size is too large.
std::optional<Image> DrawSvgShapes(std::string_view document, int width, int height);

}  // namespace lumaloo
