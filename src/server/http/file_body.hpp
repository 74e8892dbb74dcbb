#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace lumaloo::server {

/// A file that is an answer's body. It is read as the client takes it, a piece at a time, so that a
/// large one costs little memory however many download it at once. The body is the file whole as it
/// was when the body was made, or it is cut short: a file put in its place by rename is for the next
/// request, and one written over in place fails the next piece, which would hold other bytes.
class FileBody {
public:
    uint64_t Size() const;
    /// Replaces `piece` with the next bytes from `offset`, at most `most` of them. False when they
    /// cannot be read, as when the file has been cut short, or when the file has changed since the body
    /// was made, so that they may be other bytes than its own.
    bool Read(uint64_t offset, size_t most, std::string& piece) const;

private:
    friend class FileShelf;
    struct Version;

    explicit FileBody(std::shared_ptr<const Version> version) : version_(std::move(version)) {}

    std::shared_ptr<const Version> version_;
};

/// The files that bodies are read from. Each version of a file is open once, however many bodies read
/// it at once, and is read at an offset by each, so that a download costs no open file of its own. The
/// shelf keeps no file open itself: the last body of a version closes it.
class FileShelf {
public:
    /// A body, or why there is none.
    struct Lookup {
        std::optional<FileBody> body;
        /// A regular file is there but cannot be opened now, as when the process has no file left to
        /// open; without it, there is no such file.
        bool unavailable = false;
    };

    /// The version that is open, if the path still names that file unchanged; else the file as it is now.
    /// Any number of threads may call it at once.
    Lookup Open(const std::string& path);

private:
    std::mutex mutex_;
    /// By path, for the paths that have been asked for.
    std::unordered_map<std::string, std::weak_ptr<const FileBody::Version>> open_;
};

}  // namespace lumaloo::server
