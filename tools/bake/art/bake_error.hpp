#pragma once

#include <stdexcept>
#include <string>

namespace lumaloo {

// A fault in a source or a baked file, worded as one line that starts with the file.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& path, const std::string& problem)
        : std::runtime_error(path + ": " + problem) {}
};

}  // namespace lumaloo
