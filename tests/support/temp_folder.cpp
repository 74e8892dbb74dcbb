/*
 * Makes a uniquely named folder under the system's temporary one and deletes it on destruction.
 */
#include "support/temp_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lumaloo {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "lumaloo-test-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view relativePath, std::string_view content) const {
    const std::filesystem::path file = std::filesystem::path(path_) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace lumaloo
