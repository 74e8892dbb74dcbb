#include "server/http/file_body.hpp"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "support/open_files.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo::server {
namespace {

constexpr size_t kPieceBytes = 1000;

/// Five pieces, each its own, so that a body that mixes two files shows it.
std::string Content(char first) {
    std::string content;
    for (int piece = 0; piece < 5; ++piece)
        content += std::string(kPieceBytes, static_cast<char>(first + piece));
    return content;
}

/// The body whole, or what it gave before a piece failed, and whether one did.
std::pair<std::string, bool> ReadWhole(const FileBody& body) {
    std::string whole, piece;
    while (whole.size() < body.Size()) {
        if (!body.Read(whole.size(), kPieceBytes, piece)) return {whole, false};
        whole += piece;
    }
    return {whole, true};
}

class Shelf : public ::testing::Test {
protected:
    std::string Put(const std::string& name, const std::string& content) {
        return folder_.Write(name, content);
    }

    FileBody Open(const std::string& path) {
        FileShelf::Lookup lookup = shelf_.Open(path);
        EXPECT_TRUE(lookup.body) << path;
        return std::move(lookup.body).value();
    }

    TempFolder folder_;
    FileShelf shelf_;
};

TEST_F(Shelf, SharesOneDescriptorAmongTheBodiesOfAVersionAndClosesItWithTheLast) {
    const std::string path = Put("package", Content('a'));
    {
        const FileBody first = Open(path), second = Open(path);
        EXPECT_EQ(DescriptorsOn(path), 1);
        // A new version, put in place by rename, is opened for the next request.
        std::filesystem::rename(Put("package.new", Content('k')), path);
        const FileBody renamed = Open(path);
        EXPECT_EQ(DescriptorsOn(path), 2);
        EXPECT_EQ(ReadWhole(first), std::pair(Content('a'), true));
        EXPECT_EQ(ReadWhole(second), std::pair(Content('a'), true));
        EXPECT_EQ(ReadWhole(renamed), std::pair(Content('k'), true));
    }
    EXPECT_EQ(DescriptorsOn(path), 0);
    // The shelf kept nothing, so the next body opens the file again.
    EXPECT_EQ(ReadWhole(Open(path)), std::pair(Content('k'), true));
}

TEST_F(Shelf, TellsAFileThatCannotBeOpenedFromOneThatIsNotThere) {
    const std::string path = Put("package", Content('a')), other = Put("other", Content('o'));
    // Nothing there, a folder, and a path below a file, as though it were a folder.
    for (const std::string& absent : {folder_.Path() + "/none", folder_.Path(), path + "/package"}) {
        const FileShelf::Lookup lookup = shelf_.Open(absent);
        EXPECT_FALSE(lookup.body) << absent;
        EXPECT_FALSE(lookup.unavailable) << absent;
    }

    const FileBody held = Open(path);
    {
        const NoFileLeft full;
        // A download under way lets another begin, for it costs no file of its own.
        const FileShelf::Lookup shared = shelf_.Open(path), unopened = shelf_.Open(other);
        EXPECT_TRUE(shared.body);
        EXPECT_FALSE(unopened.body);
        EXPECT_TRUE(unopened.unavailable);
    }
    EXPECT_TRUE(shelf_.Open(other).body);
}

}  // namespace
}  // namespace lumaloo::server
