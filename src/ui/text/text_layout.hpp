#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts.hpp"

namespace lumaloo {

/// A character with the colour that an inline code gave it, if any.
struct Letter {
    char32_t codePoint;
    std::optional<Color> color;
};

/// Reads the inline codes: "[RRGGBB]" or "[RRGGBBAA]" starts a colour and "[-]" ends the last one.
/// Other brackets are text.
std::vector<Letter> ReadLetters(std::string_view text, bool withCodes);

/// Text broken into lines. Lengths are in font sizes, so one layout serves any size and screen.
struct TextLayout {
    struct Line {
        size_t first;
        size_t end;
        float width;
    };

    /// Lines break at spaces and between Chinese characters, but not before closing punctuation or after
    /// opening punctuation.
    static TextLayout Break(const std::vector<Letter>& letters, Font font, float maxWidth);

    std::vector<Line> lines;
    float width = 0;
    /// A word was longer than a line and had to be cut.
    bool cutsWord = false;
};

}  // namespace lumaloo
