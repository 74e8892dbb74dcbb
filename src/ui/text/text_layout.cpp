/*
 * Turns text into letters with colours, and letters into lines no wider than a limit. ReadLetters
 * removes the codes first, so Break's indices refer to visible letters, spaces and line breaks
 * only. All widths are in font sizes, which leaves the scaling to the caller.
 */
#include "ui/text/text_layout.hpp"

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

bool IsAmong(char32_t c, std::u32string_view characters) {
    return characters.find(c) != characters.npos;
}
bool IsIdeographic(char32_t c) {
    return c >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // These rules come first: no line starts with a space or closing mark, or ends with an opening
    // one, even beside an ideograph.
    if (IsAmong(after, U" ，。、！？：；）》】」』”’…％,.!?:;)%") || IsAmong(before, U"（《【「『“‘(¥￥"))
        return false;
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

// Brackets that hold neither a colour nor "-" stay in the text as they are.
std::vector<Letter> ReadLetters(std::string_view text, bool withCodes) {
    const std::u32string characters = ToCodePoints(text);
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors(1);
    for (size_t i = 0; i < characters.size(); ++i) {
        const size_t close = withCodes && characters[i] == U'[' ? characters.find(U']', i) : characters.npos;
        const std::string code =
            close == characters.npos ? "" : ToUtf8(characters.substr(i + 1, close - i - 1));
        if (const std::optional<Color> color = ParseColor(code)) {
            colors.push_back(color);
            i = close;
        } else if (code == "-") {
            // The bottom entry, no colour, always stays, so a surplus "[-]" changes nothing.
            if (colors.size() > 1) colors.pop_back();
            i = close;
        } else if (characters[i] != U'\r') {
            letters.push_back({characters[i] == U'\t' ? U' ' : characters[i], colors.back()});
        }
    }
    return letters;
}

TextLayout TextLayout::Break(const std::vector<Letter>& letters, Font font, float maxWidth) {
    Fonts& fonts = Fonts::Instance();
    TextLayout layout;
    for (size_t first = 0; first < letters.size();) {
        // The line so far without its trailing spaces, and the longest such line that may end there.
        Line line{first, first, 0};
        std::optional<std::pair<Line, size_t>> lastBreak;
        float pen = 0;
        size_t next = first;
        for (; next < letters.size(); ++next) {
            const char32_t c = letters[next].codePoint;
            if (c == U'\n') {
                ++next;
                break;
            }
            // With letters and spaces 1 wide and a limit of 4, "ab cd" notes a break before "c"
            // with the line "ab"; "d" then reaches 5, and the next line starts at "c".
            if (next > first && MayBreakBetween(letters[next - 1].codePoint, c)) lastBreak = {line, next};
            pen += fonts.Advance(font, c);
            // A space moves the pen but neither overflows the line nor counts towards its width
            // unless a letter follows.
            if (c == U' ') continue;
            // The first letter is taken even if it is too wide, or the outer loop would never
            // advance.
            if (pen > maxWidth && next > first) {
                if (lastBreak) std::tie(line, next) = *lastBreak;
                layout.cutsWord |= !lastBreak;
                break;
            }
            line = {first, next + 1, pen};
        }
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, line.width);
        first = next;
    }
    return layout;
}

}  // namespace lumaloo
