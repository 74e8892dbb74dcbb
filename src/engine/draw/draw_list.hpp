#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/texture.hpp"

namespace lumaloo {

enum class Blend { Normal, Add };

/// In pixels from the top left of the screen.
struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
};

/// Quads that one draw call can draw. Each is four vertices in order around it, all of one colour.
struct Batch {
    std::shared_ptr<Texture> texture;
    uint64_t textureRevision = 0;
    Blend blend = Blend::Normal;
    /// Whole pixels.
    Rect clip;
    std::vector<Vertex> vertices;
};

/// One frame's drawing, in as few batches as its order allows: a drawing joins an earlier batch of its
/// kind when nothing drawn since then lies under it.
class DrawList {
public:
    /// Empties the list and keeps its memory.
    void Reset(Vec2 pixelSize);

    /// Where to append the quads of a drawing that stays within `bounds`. Good until the next call.
    std::vector<Vertex>& Begin(Texture& texture, Blend blend, const Rect& clip, const Rect& bounds);

    Vec2 PixelSize() const { return pixelSize_; }
    std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
    size_t QuadCount() const;
    bool SamePictureAs(const DrawList& other) const;

private:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 48;

    Vec2 pixelSize_{0, 0};
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    /// For each cell of a coarse grid over the screen, the last batch that draws in it.
    std::array<uint16_t, kColumns * kRows> lastBatch_{};
};

}  // namespace lumaloo
