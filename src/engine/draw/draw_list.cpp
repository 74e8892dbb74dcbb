/*
 * Groups a frame's drawings into batches without changing which drawing covers which. Begin finds
 * a drawing's batch through the coarse grid in lastBatch_, and the caller appends its quads there.
 * Reset has to come first in a frame, since it sets the pixel size that Begin divides by.
 */
#include "engine/draw/draw_list.hpp"

#include <cstring>

namespace lumaloo {
namespace {

bool SameBatch(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.textureRevision == b.textureRevision && a.blend == b.blend &&
           a.clip == b.clip && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}

}  // namespace

void DrawList::Reset(Vec2 pixelSize) {
    pixelSize_ = pixelSize;
    // Textures are let go so that an idle batch does not keep a picture alive.
    for (Batch& batch : batches_) {
        batch.texture.reset();
        batch.vertices.clear();
    }
    batchCount_ = 0;
    lastBatch_.fill(0);
}

std::vector<Vertex>& DrawList::Begin(Texture& texture, Blend blend, const Rect& clip, const Rect& bounds) {
    const Vec2 cellsPerPixel = Vec2(kColumns, kRows) / pixelSize_;
    // What lies off the screen counts for the nearest edge cell. On a screen 640 pixels wide, x =
    // 100 gives 100 * 32 / 640 = column 5.
    const auto cell = [](float at, int count) {
        return static_cast<int>(std::clamp(at, 0.0f, count - 1.0f));
    };
    const int left = cell(bounds.min.x * cellsPerPixel.x, kColumns);
    const int right = cell(bounds.max.x * cellsPerPixel.x, kColumns);
    const int top = cell(bounds.min.y * cellsPerPixel.y, kRows);
    const int bottom = cell(bounds.max.y * cellsPerPixel.y, kRows);

    // The search starts at the highest batch under the drawing, because joining a lower one would
    // put it beneath what is already there. An untouched cell holds 0, which rules no batch out.
    uint16_t index = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            index = std::max(index, lastBatch_[row * kColumns + column]);
    }
    const auto suits = [&](const Batch& b) {
        return b.texture.get() == &texture && b.blend == blend && b.clip == clip;
    };
    while (index < batchCount_ && !suits(batches_[index])) ++index;

    if (index == batchCount_) {
        // Spare batches from earlier frames are used before the vector grows.
        if (++batchCount_ > batches_.size()) batches_.emplace_back();
        Batch& batch = batches_[index];
        batch.texture = texture.shared_from_this();
        batch.textureRevision = texture.Revision();
        batch.blend = blend;
        batch.clip = clip;
    }
    for (int row = top; row <= bottom; ++row)
        std::fill_n(&lastBatch_[row * kColumns + left], right - left + 1, index);
    return batches_[index].vertices;
}

size_t DrawList::QuadCount() const {
    size_t vertices = 0;
    for (const Batch& batch : Batches()) vertices += batch.vertices.size();
    return vertices / 4;
}

bool DrawList::SamePictureAs(const DrawList& other) const {
    return pixelSize_ == other.pixelSize_ && std::ranges::equal(Batches(), other.Batches(), SameBatch);
}

}  // namespace lumaloo
