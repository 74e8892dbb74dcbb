#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file operations. What they create is the user's alone: folders 0700, files 0600.
namespace lumaloo {

bool FileExists(const std::string& path);
/// Nothing when there is no such file; throws a FileError when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Writes a new file, syncs it and renames it over the old one, so that a crash leaves one or the
/// other. Makes the folder when it is missing. Throws a FileError.
void WriteFileAtomically(const std::string& path, std::string_view content);
/// Makes the folder and those above it. Throws a FileError.
void MakeFolder(const std::string& path);
/// The paths of all files below a folder, relative to it and sorted; none when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);
/// The folder that holds the running program.
std::string ProgramFolder();

/// A file's bytes, mapped read-only: they are read from the disk or the system's cache as they are
/// touched, and a small read costs no call into the system.
class MappedFile {
public:
    /// Throws a FileError when the file cannot be opened or mapped.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    /// Good while the mapping lives; none for an empty file.
    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(address_), size_}; }

private:
    void* address_ = nullptr;
    size_t size_ = 0;
};

}  // namespace lumaloo
