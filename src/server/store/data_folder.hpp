#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaloo::server {

/// The folder of the server's files, which only their owner may read. Failures are std::runtime_error.
class DataFolder {
public:
    /// Makes the folder when it is missing.
    explicit DataFolder(std::string path);

    std::string PathOf(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// After a crash the file is either as it was or whole.
    void Write(std::string_view name, std::string_view content) const;
    /// Makes an empty file unless there is one.
    void Touch(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace lumaloo::server
