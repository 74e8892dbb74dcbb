#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/texture.hpp"

namespace lumaloo {

/// Title is for headings, buttons and numbers. Body is for running text, and has the glyphs that
/// Title lacks.
enum class Font { Title, Body };

/// A white glyph in an atlas page, to be tinted.
struct Glyph {
    /// Null for a blank.
    Texture* texture = nullptr;
    Rect uv;
    /// In pixels from the pen, with y upwards from the baseline.
    Rect box;
};

/// Measures glyphs, and draws each into an atlas the first time that it is asked for.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    bool HasGlyph(char32_t codePoint);
    /// As a fraction of the font size, and so the same on every screen.
    float Advance(Font font, char32_t codePoint);
    /// With an outline, the glyph grown by that many pixels. Good until the generation changes.
    const Glyph& Get(Font font, char32_t codePoint, int sizePixels, float outlinePixels = 0);

    /// Changes, between frames, when the atlas has been emptied because it grew too large.
    int Generation() const { return generation_; }

private:
    class Face;

    Face& FaceOf(Font font);
    Face& FaceFor(Font font, char32_t codePoint);
    Glyph Pack(const Image& image, Vec2 topLeft);
    void EmptyIfOvergrown();

    std::array<std::unique_ptr<Face>, 2> faces_;
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int generation_ = 0;
};

}  // namespace lumaloo
