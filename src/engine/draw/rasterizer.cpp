/*
 * Draws a DrawList into an Image on the processor. Rasterize fetches the textures and starts a
 * thread for each band, and DrawBand goes through the batches in order, so later quads cover
 * earlier ones. DrawQuad finds the covered pixels with Span and FirstPixel; SampleBilinear gives
 * the texture's colour for each and BlendPixel mixes it in. The threads share the image without a
 * lock because each writes only its own rows.
 */
#include "engine/draw/rasterizer.hpp"

#include <future>

namespace lumaloo {
namespace {

/// The screen is drawn in bands, each by a thread of its own.
constexpr int kBands = 4;

/// Exact for every product of two bytes.
int DivideBy255(int value) {
    return (value + 128 + ((value + 128) >> 8)) >> 8;
}

Rgba SampleBilinear(const Image& image, Vec2 texel) {
    // Texel centres lie at halves, and positions are kept in 256ths. At texel.x = 3.25, x is 2.75
    // * 256 = 704, so column 2 weighs 64 and column 3 weighs 192.
    const int x = static_cast<int>(std::clamp(texel.x - 0.5f, 0.0f, image.width - 1.0f) * 256);
    const int y = static_cast<int>(std::clamp(texel.y - 0.5f, 0.0f, image.height - 1.0f) * 256);
    const int across = x & 255;
    const int down = y & 255;
    const Rgba* upper = &image.At(x >> 8, y >> 8);
    // At the last row or column the clamp leaves no fraction, so no neighbour outside the image is
    // read.
    const Rgba* lower = down ? upper + image.width : upper;
    const int next = across ? 1 : 0;
    const auto mix = [&](uint8_t Rgba::* channel) {
        const int top = upper->*channel * (256 - across) + upper[next].*channel * across;
        const int bottom = lower->*channel * (256 - across) + lower[next].*channel * across;
        return static_cast<uint8_t>((top * (256 - down) + bottom * down + 32768) >> 16);
    };
    return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
}

void BlendPixel(Rgba& target, Rgba source, Rgba tint, Blend blend) {
    const int alpha = DivideBy255(source.a * tint.a);
    if (alpha == 0) return;
    // Add keeps all of what lies below. With 100 below, an untinted 200 above and alpha 128,
    // Normal gives (100 * 127 + 200 * 128) / 255 = 150 and Add gives 200.
    const int kept = blend == Blend::Add ? 255 : 255 - alpha;
    const auto mix = [&](int below, int above, int factor) {
        return static_cast<uint8_t>(
            std::min(255, DivideBy255(below * kept + DivideBy255(above * factor) * alpha)));
    };
    target = {mix(target.r, source.r, tint.r), mix(target.g, source.g, tint.g),
              mix(target.b, source.b, tint.b), 255};
}

/// Where a row of pixel centres enters and leaves a convex quad. Each edge is measured from its upper
/// end, so that quads which share it agree exactly, and no pixel is drawn twice or left out.
std::pair<float, float> Span(const Vertex* quad, float y) {
    float left = INFINITY;
    float right = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        Vec2 upper = quad[i].position;
        Vec2 lower = quad[(i + 1) % 4].position;
        if (upper.y > lower.y) std::swap(upper, lower);
        // The upper end counts and the lower does not, so a corner between two edges is not
        // counted for both as the side runs on. Level edges are always skipped, which keeps the
        // division below from zero.
        if (y < upper.y || y >= lower.y) continue;
        const float x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

/// The first pixel whose centre is not before the coordinate.
int FirstPixel(float at, float low, float high) {
    // Serves for a start and for an end that is itself left out: 2.5 and 4.5 give 2 and 4, so
    // pixels 2 and 3 are drawn.
    return static_cast<int>(std::ceil(std::clamp(at, low, high) - 0.5f));
}

void DrawQuad(const Vertex* quad, const Image& texture, Blend blend, const Rect& clip, Image& image) {
    Rect bounds{quad[0].position, quad[0].position};
    for (int i = 1; i < 4; ++i) bounds = bounds.Including(quad[i].position);
    if (!bounds.Overlaps(clip)) return;

    const auto basis = [&](Vec2 Vertex::* field, Vec2 unit) {
        return Affine{(quad[1].*field - quad[0].*field) * unit, (quad[2].*field - quad[0].*field) * unit,
                      quad[0].*field * unit};
    };
    // The inverse takes a pixel to its place relative to the first three vertices, and the other
    // basis takes that place to texels. The fourth vertex is not read, so the texture is fitted as
    // on a parallelogram.
    const Affine toTexels =
        basis(&Vertex::uv, {texture.width, texture.height}) * basis(&Vertex::position, {1, 1}).Inverse();

    const int endRow = FirstPixel(bounds.max.y, clip.min.y, clip.max.y);
    for (int y = FirstPixel(bounds.min.y, clip.min.y, clip.max.y); y < endRow; ++y) {
        const auto [left, right] = Span(quad, y + 0.5f);
        const int endColumn = FirstPixel(right, clip.min.x, clip.max.x);
        for (int x = FirstPixel(left, clip.min.x, clip.max.x); x < endColumn; ++x) {
            const Rgba source = SampleBilinear(texture, toTexels.Point({x + 0.5f, y + 0.5f}));
            BlendPixel(image.At(x, y), source, quad[0].color, blend);
        }
    }
}

void DrawBand(const DrawList& list, const std::vector<const Image*>& textures, int band, Image& image) {
    // A band's end is worked out just as the next one's start, so no row is missed or shared: 270
    // rows split at 67, 135 and 202.
    const int top = image.height * band / kBands;
    const int bottom = image.height * (band + 1) / kBands;
    std::fill_n(image.pixels.begin() + top * image.width, (bottom - top) * image.width, kBackdrop);
    for (size_t i = 0; i < textures.size(); ++i) {
        const Batch& batch = list.Batches()[i];
        const Rect clip = batch.clip.Intersection({{0, top}, {image.width, bottom}});
        for (size_t first = 0; first < batch.vertices.size(); first += 4) {
            DrawQuad(&batch.vertices[first], *textures[i], batch.blend, clip, image);
        }
    }
}

}  // namespace

void Rasterize(const DrawList& list, Image& image) {
    if (Vec2(image.width, image.height) != list.PixelSize()) {
        image = Image(static_cast<int>(list.PixelSize().x), static_cast<int>(list.PixelSize().y));
    }
    std::vector<const Image*> textures;
    // Pixels may read a file and change the texture, so it is called here, before any thread
    // starts.
    for (const Batch& batch : list.Batches()) textures.push_back(&batch.texture->Pixels());

    std::array<std::future<void>, kBands> bands;
    for (int band = 0; band < kBands; ++band) {
        bands[band] = std::async(std::launch::async, [&, band] { DrawBand(list, textures, band, image); });
    }
    // Passes on what a thread threw; the other futures still wait in their destructors before
    // textures is destroyed.
    for (std::future<void>& band : bands) band.get();
}

}  // namespace lumaloo
