/*
 * Checks the key and value texts read from asset files, covering bad lines, caching and numbered
 * texts. Files are written before the first lookup, since what has been loaded stays until a
 * reset.
 */
#include "foundation/text/dictionary.hpp"

#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using Dictionary = WorldTest;

TEST_F(Dictionary, TheTestToolsAreClosedAsPackaged) {
    DictTool::Initialize();
    EXPECT_NE(DictTool::GetText("gm_fun"), "open");
    EXPECT_FALSE(Logged("Language"));
}

TEST_F(Dictionary, BadLinesAreSkippedAndOnlyAResetReadsAgain) {
    // The later of two equal keys wins, with the blanks around it trimmed. Empty pieces are
    // dropped, so "gap,,value" still counts as a pair, while three real parts are logged and
    // skipped.
    assetFolder.Write("config.txt", "gm_fun,shut\n  gm_fun,open \r\n\nthree,parts,here\ngap,,value");
    DictTool::Initialize();
    EXPECT_EQ(DictTool::GetText("gap"), "value");
    EXPECT_EQ(DictTool::GetText("three"), "");
    EXPECT_TRUE(Logged("Language error. three,parts,here"));
    EXPECT_TRUE(Logged("Language dont has this key:three"));

    assetFolder.Write("config.txt", "gm_fun,shut");
    DictTool::Initialize();
    EXPECT_EQ(DictTool::GetText("gm_fun"), "open");
    DictTool::Reset();
    // The lookup after a reset loads the file anew, and "gap" is gone from it, which adds an empty
    // text.
    EXPECT_EQ(DictTool::GetText("gm_fun") + DictTool::GetText("gap"), "shut");
}

TEST_F(Dictionary, NumberedTextsLoadOnFirstUse) {
    assetFolder.Write("languageNoUpdate.txt", "x,no number\n7,seven");
    EXPECT_EQ(DictTool::GetTextNoUpdate(7), "seven");
    EXPECT_EQ(DictTool::GetTextNoUpdate(0), "");
    EXPECT_TRUE(Logged("Language error. x,no number"));
}

}  // namespace
}  // namespace lumaloo
