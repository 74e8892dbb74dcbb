#include "server/http/file_body.hpp"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumaloo::server {
namespace {

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

/// What tells one version of a file from another: another file put in its place, or the same one
/// written over, changes at least one of these.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    /// Moved by every write too, and unlike the modification time it cannot be set back.
    timespec changed{};
    nlink_t links = 0;

    static Identity Of(const struct stat& status) {
        return {status.st_dev,  status.st_ino,  status.st_size,
                status.st_mtim, status.st_ctim, status.st_nlink};
    }

    bool operator==(const Identity& other) const {
        return Holds(other) && changed == other.changed && links == other.links;
    }

    /// Whether the file may still hold the bytes that it held then. Unlinking it, as when another file
    /// is renamed over it, moves its change time with its count of links, and leaves its bytes as they were.
    bool Holds(const Identity& then) const {
        return device == then.device && inode == then.inode && size == then.size &&
               modified == then.modified && (changed == then.changed || links != then.links);
    }
};

}  // namespace

struct FileBody::Version {
    Version(int descriptor, const struct stat& status)
        : descriptor(descriptor), identity(Identity::Of(status)) {}
    ~Version() { close(descriptor); }
    Version(const Version&) = delete;
    Version& operator=(const Version&) = delete;

    /// Whether the file may still hold the bytes that it held when it was opened.
    bool Unchanged() const {
        struct stat status{};
        return fstat(descriptor, &status) == 0 && Identity::Of(status).Holds(identity);
    }

    const int descriptor;
    const Identity identity;
};

uint64_t FileBody::Size() const {
    return static_cast<uint64_t>(version_->identity.size);
}

bool FileBody::Read(uint64_t offset, size_t most, std::string& piece) const {
    piece.resize(static_cast<size_t>(std::min<uint64_t>(most, Size() - std::min(offset, Size()))));
    for (size_t read = 0; read < piece.size();) {
        const ssize_t count = pread(version_->descriptor, piece.data() + read, piece.size() - read,
                                    static_cast<off_t>(offset + read));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        read += static_cast<size_t>(count);
    }
    // A write sets the file's times before it copies its bytes in, so a piece that holds any byte of
    // one finds the times changed once it has been read.
    return !piece.empty() && version_->Unchanged();
}

FileShelf::Lookup FileShelf::Open(const std::string& path) {
    // Only a file that is not there is missing; one that is there and cannot be opened is not.
    const auto failed = [] { return Lookup{.unavailable = errno != ENOENT && errno != ENOTDIR}; };
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return failed();
    if (!S_ISREG(status.st_mode)) return {};
    // Under the lock, so that two requests that come together for a new version open it once.
    const std::lock_guard lock(mutex_);
    std::weak_ptr<const FileBody::Version>& shelved = open_[path];
    if (auto version = shelved.lock(); version && version->identity == Identity::Of(status))
        return {.body = FileBody(std::move(version))};
    // Not blocking, in case something other than a regular file has been put there since.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return failed();
    // The descriptor's own status, since the path may name another file by now.
    struct stat opened{};
    const bool known = fstat(descriptor, &opened) == 0;
    if (!known || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        return {.unavailable = !known};
    }
    auto version = std::make_shared<const FileBody::Version>(descriptor, opened);
    shelved = version;
    return {.body = FileBody(std::move(version))};
}

}  // namespace lumaloo::server
