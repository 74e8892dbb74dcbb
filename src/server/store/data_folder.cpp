/*
 * Keeps the server's files in one folder. The constructor makes the folder and tests that it can
 * be written, and the methods then work on names inside it, joined to the path as they are. Failed
 * system calls go through Check, which throws errno with the path.
 */
#include "server/store/data_folder.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumaloo::server {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    if (path_.empty()) throw std::runtime_error("the server needs a data folder");
    // Makes each folder on the way: a/b/c makes a, then a/b, then a/b/c. The search starts past
    // the first character, so a leading slash is not taken for a folder, and the last round, with
    // no slash left, uses the whole path.
    for (size_t slash = 0; slash != std::string::npos;) {
        slash = path_.find('/', slash + 1);
        Check(mkdir(path_.substr(0, slash).c_str(), kFolderMode) == 0 || errno == EEXIST, path_);
    }
    // mkdir also says EEXIST for a plain file of that name; looking up "." inside it fails then.
    Check(access(PathOf(".").c_str(), W_OK) == 0, path_);
}

std::string DataFolder::PathOf(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

// A file that cannot be opened gives no value, while an empty one gives an empty text.
std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return {};
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void DataFolder::Write(std::string_view name, std::string_view content) const {
    const std::string path = PathOf(name), draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    Check(file >= 0, path);
    // fsync has to come before the rename, or a crash could leave the name on content that never
    // reached the disk.
    const bool whole = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    // close stands first so that the descriptor is freed even when the write failed; the rename
    // happens only if all went well.
    Check(close(file) == 0 && whole && rename(draft.c_str(), path.c_str()) == 0, path);
}

void DataFolder::Touch(std::string_view name) const {
    // Opening and closing a file that exists would drop the locks that this process holds on it.
    const std::string path = PathOf(name);
    // With O_EXCL an existing file is not opened: the call fails with EEXIST, which counts as
    // success.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    Check(file >= 0 ? close(file) == 0 : errno == EEXIST, path);
}

}  // namespace lumaloo::server
