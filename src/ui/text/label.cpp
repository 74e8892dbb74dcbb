/*
 * Lays text out and draws it, keeping the results of two stages along with what they were made
 * for. LayOut depends on style and box and yields the shrinkage, the bounds and a pen position for
 * each letter; FindGlyphs adds the glyphs for the current font generation and screen scale. Draw,
 * Bounds and Shrinkage each begin with LayOut, so a change to the public style is noticed by
 * comparison. The text is not part of that comparison, which is why Assign drops the layout
 * itself.
 */
#include "ui/text/label.hpp"

#include "engine/core/text.hpp"
#include "engine/draw/screen.hpp"
#include "engine/scene/binder.hpp"
#include "ui/text/localization.hpp"

namespace lumaloo {
namespace {

constexpr float kShrinkStep = 0.94f;
// FitInto gives up at the first step below this, the twentieth, at about 0.29; text that is still
// too large then sticks out.
constexpr float kSmallestShrinkage = 0.3f;
/// Down to here, smaller letters are better than a cut word.
constexpr float kShrinkageBeforeCutting = 0.6f;
/// The middle of Chinese characters and of capitals above the baseline, in font sizes.
constexpr float kMiddleAboveBaseline = 0.37f;

}  // namespace

void Label::Bind(Binder& bind) {
    bind.Value("text", text_);
    if (std::string key; bind.Value("key", key)) {
        // Get would return the key itself and the mistake would only show on screen, so a template
        // with an unknown key fails here.
        if (!Localization::Instance().Has(key)) throw MissingError("there is no text with the key " + key);
        SetKey(key);
    }
    bind.Choice("font", style.font, {{"title", Font::Title}, {"body", Font::Body}});
    bind.Value("fontSize", style.size);
    bind.Value("lineHeight", style.lineHeight);
    bind.Value("outline", style.outline);
    bind.Choice("align", style.alignment.x, {{"left", 0.0f}, {"centre", 0.5f}, {"right", 1.0f}});
    bind.Choice("valign", style.alignment.y, {{"bottom", 0.0f}, {"centre", 0.5f}, {"top", 1.0f}});
    bind.Value("wrap", style.wraps);
    bind.Value("color", color);
    bind.Value("outlineColor", outlineColor);
    bind.Value("shadow", shadowOffset);
}

void Label::SetKey(std::string key) {
    Localization& texts = Localization::Instance();
    Assign(texts.Get(key), key, true);
    // Connects only once: the handler below calls SetKey again, and would otherwise add a
    // connection at every change of language.
    if (std::exchange(followsLanguage_, true)) return;
    texts.onLanguageChanged.Connect(*this, [this] {
        // The key is empty once SetText or SetPlainText has replaced the text, and the connection
        // then does nothing.
        if (!key_.empty()) SetKey(key_);
    });
}

void Label::Assign(std::string text, std::string key, bool withCodes) {
    if (text != text_ || withCodes != withCodes_) laidOutFor_.reset();
    text_ = std::move(text);
    key_ = std::move(key);
    withCodes_ = withCodes;
}

std::string Label::ShownText() const {
    std::u32string characters;
    for (const Letter& letter : ReadLetters(text_, withCodes_)) characters += letter.codePoint;
    return ToUtf8(characters);
}

float Label::Shrinkage() {
    LayOut(Object().LocalRect());
    return shrinkage_;
}

Rect Label::Bounds(const Rect& objectRect) {
    LayOut(objectRect);
    return bounds_;
}

void Label::LayOut(const Rect& objectRect) {
    const SceneObject& object = Object();
    const bool free = object.size == Vec2(0, 0) && !object.layout.stretchX && !object.layout.stretchY;
    const Rect box = free ? Rect() : objectRect;
    if (laidOutFor_ == std::pair(style, box)) return;
    laidOutFor_ = {style, box};
    // The letters are placed anew below and start without glyphs.
    glyphsFor_.reset();

    const std::vector<Letter> letters = ReadLetters(text_, withCodes_);
    const TextLayout layout = FitInto(letters, box.Size());
    const float size = style.size * shrinkage_;
    const float lineHeight = size * style.lineHeight;
    const Vec2 extent{layout.width * size, static_cast<float>(layout.lines.size()) * lineHeight};
    // Without a size the box is empty and the text lies around the origin: 200 wide, it runs from
    // 0 to 200 when aligned left, from -100 to 100 when centred and from -200 to 0 when aligned
    // right.
    const Vec2 corner = box.min + (box.Size() - extent) * style.alignment;
    bounds_ = {corner, corner + extent};

    letters_.clear();
    // Puts the middle of the letters on the middle of the line. At size 32 and line height 1.25 a
    // line is 40 high, and the first baseline lies 20 + 11.84 below the top.
    float baseline = bounds_.max.y - lineHeight / 2 - size * kMiddleAboveBaseline;
    for (const TextLayout::Line& line : layout.lines) {
        // Each line is aligned within the widest one, which itself starts at the corner.
        float x = corner.x + (extent.x - line.width * size) * style.alignment.x;
        for (size_t i = line.first; i < line.end; ++i) {
            letters_.push_back({letters[i], {x, baseline}});
            x += Fonts::Instance().Advance(style.font, letters[i].codePoint) * size;
        }
        baseline -= lineHeight;
    }
}

TextLayout Label::FitInto(const std::vector<Letter>& letters, Vec2 room) {
    // A side of 0 sets no limit.
    const float maxWidth = room.x > 0 ? room.x : INFINITY;
    const float maxHeight = room.y > 0 ? room.y : INFINITY;
    for (shrinkage_ = 1;; shrinkage_ *= kShrinkStep) {
        const float size = style.size * shrinkage_;
        // Line widths are in font sizes, so the limit is divided by the size, and each step down
        // may break the lines differently.
        TextLayout layout = TextLayout::Break(letters, style.font, style.wraps ? maxWidth / size : INFINITY);
        // The space above the first line and below the last may stick out.
        const float height = size * (1 + (static_cast<float>(layout.lines.size()) - 1) * style.lineHeight);
        // With a limited height, a cut word counts as not fitting until the shrinkage is 0.6 or
        // less, which is the ninth step, at about 0.57. Without one, the word is cut at full size.
        const bool cutsTooEarly = layout.cutsWord && room.y > 0 && shrinkage_ > kShrinkageBeforeCutting;
        const bool fits = layout.width * size <= maxWidth && height <= maxHeight && !cutsTooEarly;
        if (fits || shrinkage_ < kSmallestShrinkage) return layout;
    }
}

// Glyphs are drawn for the screen's own pixels, so that text is sharp at every window size.
void Label::FindGlyphs() {
    Fonts& fonts = Fonts::Instance();
    const float pixelsPerUnit = Screen::Instance().PixelsPerUnit();
    if (glyphsFor_ == std::pair(fonts.Generation(), pixelsPerUnit)) return;
    glyphsFor_ = {fonts.Generation(), pixelsPerUnit};

    // Glyphs come in whole pixel sizes: 32 units at shrinkage 0.94 and 1.5 pixels per unit make
    // 45.12, so 45. Pen positions keep the unrounded size.
    const int size = static_cast<int>(std::lround(style.size * shrinkage_ * pixelsPerUnit));
    const float outline = style.outline * shrinkage_ * pixelsPerUnit;
    for (PlacedLetter& placed : letters_) {
        placed.face = &fonts.Get(style.font, placed.letter.codePoint, size);
        placed.outline = &fonts.Get(style.font, placed.letter.codePoint, size, outline);
    }
}

void Label::Draw(Canvas& canvas) {
    if (text_.empty()) return;
    LayOut(canvas.ObjectRect());
    if (!canvas.Shows(bounds_)) return;
    FindGlyphs();
    // Later passes cover earlier ones, so the shadow comes first and the letters last.
    if (shadowOffset != Vec2(0, 0)) DrawPass(canvas, true, shadowOffset * shrinkage_);
    if (style.outline > 0) DrawPass(canvas, true, {0, 0});
    DrawPass(canvas, false, {0, 0});
}

void Label::DrawPass(Canvas& canvas, bool asOutline, Vec2 offset) const {
    // Set by FindGlyphs, which has to run first, as it also fills the glyph pointers used below.
    const float pixelsPerUnit = glyphsFor_->second;
    const Affine& toPixels = canvas.ToPixels();
    // Upright and at its own size, a glyph is sharpest on whole pixels.
    const bool snaps = toPixels.xAxis == Vec2(pixelsPerUnit, 0) && toPixels.yAxis == Vec2(0, -pixelsPerUnit);
    const float overhang = style.outline + Length(shadowOffset) + style.size / 4;
    const Rect reach = Rect::Around(bounds_.Centre(), bounds_.Size() + 2 * overhang);

    const Texture* begun = nullptr;
    for (const PlacedLetter& placed : letters_) {
        const Glyph& glyph = asOutline ? *placed.outline : *placed.face;
        if (!glyph.texture) continue;
        // Begin is called only when the texture differs from that of the last glyph drawn; when it
        // returns false, the rest of the pass is dropped.
        if (std::exchange(begun, glyph.texture) != glyph.texture && !canvas.Begin(*glyph.texture, reach))
            return;
        Vec2 pen = placed.pen + offset;
        if (snaps) {
            const Vec2 pixel = toPixels.Point(pen);
            // Pixel rows count downwards, hence the opposite sign for y. At 2 pixels per unit, a
            // pen at pixel (10.3, 20.6) moves by (-0.15, -0.2) units and lands on (10, 21).
            pen += Vec2(std::round(pixel.x) - pixel.x, pixel.y - std::round(pixel.y)) / pixelsPerUnit;
        }
        Color tint = asOutline ? outlineColor : placed.letter.color.value_or(color);
        // `color` has its own alpha already; the outline and letters with a colour code take it on
        // here, so that fading `color` fades the whole label.
        if (asOutline || placed.letter.color) tint.a *= color.a;
        canvas.Quad({pen + glyph.box.min / pixelsPerUnit, pen + glyph.box.max / pixelsPerUnit}, glyph.uv,
                    tint);
    }
}

}  // namespace lumaloo
