/*
 * Checks that MappedFile gives back a file byte for byte, empty files included, and throws
 * FileError for a missing path or a folder.
 */
#include "engine/files/files.hpp"

#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo {
namespace {

std::string_view TextOf(const MappedFile& file) {
    return {reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()};
}

TEST(MappedFile, HoldsTheWholeFileAndRefusesWhatIsNoFile) {
    const TempFolder folder;
    // The length of 11 is given because the text would otherwise end at its zero byte.
    const std::string content("head\0\xff tail", 11);
    EXPECT_EQ(TextOf(MappedFile(folder.Write("font.ttf", content))), content);
    EXPECT_TRUE(MappedFile(folder.Write("empty", "")).Bytes().empty());
    EXPECT_THROW(MappedFile(folder.Path() + "/missing"), FileError);
    EXPECT_THROW(MappedFile{folder.Path()}, FileError);
}

}  // namespace
}  // namespace lumaloo
