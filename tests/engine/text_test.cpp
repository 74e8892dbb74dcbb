/*
 * Pins down the edge cases of the text helpers: parsing that yields nothing on bad input,
 * splitting, replacing and UTF-8 conversion.
 */
#include "engine/core/text.hpp"

#include <gmock/gmock.h>

namespace lumaloo {
namespace {

using testing::ElementsAre;

TEST(Text, NumbersAreWholeAndInRangeOrNothing) {
    EXPECT_EQ(ParseInt(" +42\r"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // The last text is one above INT32_MAX, so it gives nothing instead of wrapping round.
    for (const char* text : {"", "+", "+-1", "++1", "1.0", "1 2", "1,000", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseFloat(" -2.5e1 "), -25);
    for (const char* text : {"nan", "inf", "1e99", "1,5", "."})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Text, ColoursHaveSixOrEightHexDigits) {
    EXPECT_EQ(ParseColor("#ff8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(ParseColor("0000FF80"), Color::FromBytes(0, 0, 255, 128));
    // "-12345" has six characters, but a sign is no hex digit, so counting the length is not
    // enough.
    for (const char* text : {"", "#fff", "12345g", "-12345"})
        EXPECT_EQ(ParseColor(text), std::nullopt) << text;
}

TEST(Text, SplittingKeepsOrDropsTheEmptyPieces) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(SplitNonEmpty(",a,,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(Words(" a\t\nbc "), ElementsAre("a", "bc"));
}

TEST(Text, WhatIsPutInIsNotReplacedAgain) {
    // The text is filled in a single pass: the "{1}" put in for {0} stays as it is, and so does
    // {2}, which has no value.
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {/} {", {"{1}", "{0}"}), "{0}{1} {2} {x} {/} {");
    EXPECT_EQ(ReplaceAll("aba", "a", "aa"), "aabaa");
    // An empty search text matches nowhere, so the input comes back unchanged.
    EXPECT_EQ(ReplaceAll("aba", "", "x"), "aba");
}

TEST(Text, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(ToUtf8(ToCodePoints("a羊🐑")), "a羊🐑");
    // Each broken byte gets its own replacement character, so the cut-off sequence of two bytes
    // yields two, and the valid z between them is kept.
    EXPECT_EQ(ToUtf8(ToCodePoints("\xFFz\xE7\xBE")), "\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace lumaloo
