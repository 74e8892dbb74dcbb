#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumaloo {

/// The options that a page is opened with, written "key=value&key=value". They keep their order.
class PageOptions {
public:
    /// A part without '=' is ignored, and so is whatever follows a second '='.
    static PageOptions Parse(std::string_view text);
    /// Every pair ends in '&'.
    std::string ToString() const;

    std::optional<std::string> Text(std::string_view key) const;
    /// Nothing when the option is absent or no integer.
    std::optional<int> Int(std::string_view key) const;
    void Set(std::string_view key, std::string value);

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace lumaloo
