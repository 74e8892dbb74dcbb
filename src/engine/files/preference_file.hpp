#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lumaloo {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// One line a value, and a last line with a checksum of the rest.
std::string WritePreferenceFile(const PreferenceMap& values);
/// Nothing for a text that is cut short or changed in any way.
std::optional<PreferenceMap> ReadPreferenceFile(std::string_view text);

}  // namespace lumaloo
