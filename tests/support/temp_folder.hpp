#pragma once

#include <string>
#include <string_view>

namespace lumaloo {

/// A new empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    /// Writes a file below the folder and returns its path.
    std::string Write(std::string_view relativePath, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace lumaloo
