#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/canvas.hpp"
#include "ui/text/text_layout.hpp"

namespace lumaloo {

/// Shows text. On an object without a size it is as long as it needs to be, and stands to the left or
/// right of the position or around it, by its alignment. With a width it breaks into lines; with a
/// height as well, it shrinks until it fits.
class Label : public Drawable {
public:
    struct Style {
        Font font = Font::Title;
        float size = 32;
        /// In font sizes.
        float lineHeight = 1.25f;
        float outline = 0;
        /// Where the text lies in its rectangle: 0 is left or bottom, 1 is right or top.
        Vec2 alignment{0.5f, 0.5f};
        /// Without it the text stays on one line, and shrinks to the width.
        bool wraps = true;

        bool operator==(const Style&) const = default;
    };

    /// With its inline colour codes.
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Assign(std::move(text), "", true); }
    /// For text that somebody else wrote, such as a nickname: brackets in it are no codes.
    void SetPlainText(std::string text) { Assign(std::move(text), "", false); }
    /// Shows the text of a key, and follows the language.
    void SetKey(std::string key);
    /// The text as the player reads it, without codes.
    std::string ShownText() const;
    /// How far the text has shrunk to fit: 1 is not at all.
    float Shrinkage();

    void Bind(Binder& bind) override;
    void Draw(Canvas& canvas) override;
    Rect Bounds(const Rect& objectRect) override;

    Style style;
    Color color;
    Color outlineColor{0, 0, 0, 1};
    /// Where a copy in the outline's colour lies under the text; none at (0, 0).
    Vec2 shadowOffset{0, 0};

private:
    struct PlacedLetter {
        Letter letter;
        Vec2 pen;
        const Glyph* face = nullptr;
        const Glyph* outline = nullptr;
    };

    void Assign(std::string text, std::string key, bool withCodes);
    void LayOut(const Rect& objectRect);
    TextLayout FitInto(const std::vector<Letter>& letters, Vec2 room);
    void FindGlyphs();
    void DrawPass(Canvas& canvas, bool asOutline, Vec2 offset) const;

    std::string text_;
    std::string key_;
    bool withCodes_ = true;
    bool followsLanguage_ = false;

    // The layout and the glyphs, each with what it was made for.
    std::optional<std::pair<Style, Rect>> laidOutFor_;
    std::optional<std::pair<int, float>> glyphsFor_;
    std::vector<PlacedLetter> letters_;
    Rect bounds_;
    float shrinkage_ = 1;
};

}  // namespace lumaloo
