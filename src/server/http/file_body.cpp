#include "server/http/file_body.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumaloo::server {

std::optional<FileBody> FileBody::Open(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    return FileBody(descriptor, static_cast<uint64_t>(status.st_size));
}

FileBody::FileBody(FileBody&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

FileBody& FileBody::operator=(FileBody&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        size_ = other.size_;
    }
    return *this;
}

FileBody::~FileBody() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool FileBody::Read(uint64_t offset, size_t most, std::string& piece) const {
    piece.resize(static_cast<size_t>(std::min<uint64_t>(most, size_ - std::min(offset, size_))));
    for (size_t read = 0; read < piece.size();) {
        const ssize_t count =
            pread(descriptor_, piece.data() + read, piece.size() - read, static_cast<off_t>(offset + read));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        read += static_cast<size_t>(count);
    }
    return !piece.empty();
}

}  // namespace lumaloo::server
