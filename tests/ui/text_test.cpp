/*
 * Checks how text becomes letters, lines and fitted labels. ReadLetters turns a string into
 * letters with optional colours, TextLayout::Break groups them into lines, and a Label shrinks the
 * result to its box in the current language.
 */
#include "engine/core/text.hpp"

#include "engine/files/preferences.hpp"
#include "support/ui_test.hpp"
#include "ui/text/label.hpp"
#include "ui/text/localization.hpp"

namespace lumaloo {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, LinesBreakAtSpacesAndBetweenChineseCharactersButKeepPunctuation) {
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五六", "一二三四|五六|"}, {"一二三四，五", "一二三|四，五|"},
        {"一二三（四）", "一二三|（四）|"}, {"lamb and wolf", "lamb|and wolf|"},
        {"一二lambs", "一二|lambs|"},       {"一\n\n二", "一||二|"},
    };
    for (const auto& [text, expected] : cases) {
        const std::vector<Letter> letters = ReadLetters(text, true);
        std::u32string lines;
        // The width holds four Chinese characters. A comma may not start a line and an opening
        // bracket may not end one, so the character or bracket moves down with its neighbour. The
        // space at a break lies outside both ranges, as "lamb|and wolf|" shows.
        for (const TextLayout::Line& line : TextLayout::Break(letters, Font::Body, 4.2f).lines) {
            for (size_t i = line.first; i < line.end; ++i) lines += letters[i].codePoint;
            lines += U'|';
        }
        EXPECT_EQ(ToUtf8(lines), expected);
    }
}

TEST_F(TextTest, ColourCodesNestAndAreLeftAloneInPlainText) {
    // Six letters remain: a, b, c and the three of "[x]", which is no colour code. The first [-]
    // returns from green to red, the second to no colour.
    const std::vector<Letter> letters = ReadLetters("[ff0000]a[00ff00]b[-]c[-][x]", true);
    ASSERT_EQ(letters.size(), 6u);
    EXPECT_EQ(letters[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[3].color);
    EXPECT_EQ(ReadLetters("[ff0000]", false).size(), 8u);
}

TEST_F(TextTest, ALabelShrinksIntoItsBoxAndFollowsTheLanguage) {
    assetFolder.Write("Texts/test.txt", "test.word\t羊\tA rather long way to say lamb\n");
    SceneObject& object = Make(R"(<label key="test.word" size="200 40"/>)");
    auto& label = object.Get<Label>();
    EXPECT_EQ(label.Shrinkage(), 1);

    Localization::Instance().SetLanguage("english");
    const Rect bounds = label.Bounds(object.LocalRect());
    EXPECT_LT(label.Shrinkage(), 1);
    EXPECT_LE(bounds.Size().x, 200);
    // The language has to survive the restart by way of the stored preference, so both are
    // checked.
    Restart();
    EXPECT_EQ(Preferences::Instance().GetString("Language"), "english");
    EXPECT_EQ(Localization::Instance().Language(), "english");
}

}  // namespace
}  // namespace lumaloo
