#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumaloo::server {

/// A file that is an answer's body, open for reading. It is read as the client takes it, a piece at a
/// time, so that a large one costs little memory however many download it at once. The body is the
/// file as it was when it was opened: a file put in its place after that is for the next request.
class FileBody {
public:
    /// Nothing unless the path names a regular file that can be read.
    static std::optional<FileBody> Open(const std::string& path);

    FileBody(FileBody&& other) noexcept;
    FileBody& operator=(FileBody&& other) noexcept;
    FileBody(const FileBody&) = delete;
    FileBody& operator=(const FileBody&) = delete;
    ~FileBody();

    uint64_t Size() const { return size_; }
    /// Replaces `piece` with the next bytes from `offset`, at most `most` of them. False when they
    /// cannot be read, as when the file has been cut short since it was opened.
    bool Read(uint64_t offset, size_t most, std::string& piece) const;

private:
    FileBody(int descriptor, uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_ = -1;
    uint64_t size_ = 0;
};

}  // namespace lumaloo::server
