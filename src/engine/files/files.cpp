/*
 * Reads, writes, lists and maps whole files through POSIX calls and std::filesystem. OpenFile owns
 * each descriptor opened here, so it is closed on the throwing paths too, and ThrowLastError turns
 * errno into a FileError with the path. A write makes the folder first, fills a draft beside the
 * target and only then renames it into place.
 */
#include "engine/files/files.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/errors.hpp"

namespace lumaloo {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const std::string& path) {
    throw FileError(path, std::generic_category().message(errno));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        // When this throws, the destructor does not run, so close never gets a negative
        // descriptor.
        if (descriptor_ < 0) ThrowLastError(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    operator int() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

bool FileExists(const std::string& path) {
    struct stat status{};
    // stat follows links, so a link to a regular file counts, while a folder or a failed stat
    // gives false.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> ReadFile(const std::string& path) {
    if (!FileExists(path)) return {};
    const OpenFile file(path, O_RDONLY);
    std::string content;
    char buffer[16 * 1024];
    // Zero means the end of the file and stops the loop. A failure is -1, which enters the body
    // and throws.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer, sizeof buffer))) {
        if (count < 0) ThrowLastError(path);
        content.append(buffer, count);
    }
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    // Made absolute first, because a bare file name has an empty parent path.
    const std::string folder = fs::absolute(path).parent_path();
    // The draft shares the target's folder, since rename cannot move a file to another file
    // system.
    const std::string draft = path + ".new";
    MakeFolder(folder);
    {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        while (!content.empty()) {
            // write may take fewer bytes than it was offered, so the loop goes on with the rest.
            const ssize_t count = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
            if (count < 0) ThrowLastError(draft);
            content.remove_prefix(count);
        }
        // The bytes must be on the disk before the rename, or a crash could leave the new name on
        // incomplete content.
        if (fsync(file) != 0) ThrowLastError(draft);
    }
    if (rename(draft.c_str(), path.c_str()) != 0) ThrowLastError(path);
    // The rename lasts only once the folder is on the disk. Not every file system can promise that.
    fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY));
}

void MakeFolder(const std::string& path) {
    fs::path reached;
    for (const fs::path& step : fs::absolute(path)) {
        // For "/a/b" this goes through "/", "/a" and "/a/b".
        reached /= step;
        std::error_code unreadable;
        if (fs::is_directory(reached, unreadable)) continue;
        // Another process may make the folder between the check and mkdir, so a failure counts
        // only if there is still no folder.
        if (mkdir(reached.c_str(), 0700) != 0 && !fs::is_directory(reached, unreadable))
            ThrowLastError(reached);
    }
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code missing;
    // With an error code a missing folder gives the end iterator, and the loop does not run.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

MappedFile::MappedFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    struct stat status{};
    if (fstat(file, &status) != 0) ThrowLastError(path);
    if (!S_ISREG(status.st_mode)) throw FileError(path, "not a file");
    size_ = static_cast<size_t>(status.st_size);
    // mmap refuses a length of zero. The address stays null, so Bytes() is empty and the
    // destructor has nothing to unmap.
    if (size_ == 0) return;
    // The mapping outlives the descriptor.
    address_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
    if (address_ == MAP_FAILED) {
        address_ = nullptr;
        ThrowLastError(path);
    }
}

MappedFile::~MappedFile() {
    if (address_) munmap(address_, size_);
}

}  // namespace lumaloo
