#include "server/http/file_body.hpp"

#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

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
std::pair<std::string, bool> ReadWhole(const FileBody& body,
                                       const std::function<void()>& betweenPieces = {}) {
    std::string whole, piece;
    while (whole.size() < body.Size()) {
        if (!body.Read(whole.size(), kPieceBytes, piece)) return {whole, false};
        whole += piece;
        if (betweenPieces && whole.size() == kPieceBytes) betweenPieces();
    }
    return {whole, true};
}

class Shelf : public ::testing::Test {
protected:
    /// The file's times are set back, as those of a package put there long before: a write within the
    /// same tick of the clock could otherwise leave them as they were.
    std::string Put(const std::string& name, const std::string& content) {
        const std::string path = folder_.Write(name, content);
        const timespec past[2] = {{.tv_sec = 1'000'000'000, .tv_nsec = 0},
                                  {.tv_sec = 1'000'000'000, .tv_nsec = 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
        return path;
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

TEST_F(Shelf, CutsABodyShortWhenItsFileChangesInPlaceAndKeepsItWholeWhenAnotherIsRenamedOver) {
    const struct {
        const char* how;
        void (*replace)(const std::string& path, const std::string& beside);
        bool whole;
    } cases[] = {
        // As cp does: the same file, emptied and written again to the same length.
        {"overwritten in place",
         [](const std::string& path, const std::string& beside) {
             std::filesystem::copy_file(beside, path, std::filesystem::copy_options::overwrite_existing);
         },
         false},
        {"written over in place, its length kept",
         [](const std::string& path, const std::string&) {
             const int file = open(path.c_str(), O_WRONLY);
             EXPECT_EQ(pwrite(file, "z", 1, 4 * kPieceBytes), 1);
             close(file);
         },
         false},
        // As a copy that keeps the times of its source would.
        {"written over in place, its times set back",
         [](const std::string& path, const std::string&) {
             struct stat before{};
             stat(path.c_str(), &before);
             const int file = open(path.c_str(), O_WRONLY);
             EXPECT_EQ(pwrite(file, "z", 1, 4 * kPieceBytes), 1);
             close(file);
             const timespec times[2] = {before.st_atim, before.st_mtim};
             EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         },
         false},
        {"cut short",
         [](const std::string& path, const std::string&) { std::filesystem::resize_file(path, 10); }, false},
        {"renamed over",
         [](const std::string& path, const std::string& beside) { std::filesystem::rename(beside, path); },
         true},
    };
    for (const auto& [how, replace, whole] : cases) {
        const std::string path = Put("package", Content('a')), beside = Put("package.new", Content('k'));
        const FileBody body = Open(path);
        const auto [read, finished] = ReadWhole(body, [&] { replace(path, beside); });
        EXPECT_EQ(finished, whole) << how;
        // Every byte that was given is the first file's.
        EXPECT_EQ(read, Content('a').substr(0, read.size())) << how;
        EXPECT_EQ(read.size(), whole ? Content('a').size() : kPieceBytes) << how;
        // The next request has the file as it is now.
        const FileBody next = Open(path);
        EXPECT_TRUE(ReadWhole(next).second) << how;
        EXPECT_NE(ReadWhole(next).first, Content('a')) << how;
    }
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
