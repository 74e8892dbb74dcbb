#pragma once

#include "engine/draw/draw_list.hpp"

namespace lumaloo {

/// Shows wherever nothing is drawn.
inline constexpr Rgba kBackdrop{29, 25, 56, 255};

/// Draws a frame without a graphics device, with the same filtering and blending: for screen captures
/// and for machines that have none. The image takes the list's size.
void Rasterize(const DrawList& list, Image& image);

}  // namespace lumaloo
