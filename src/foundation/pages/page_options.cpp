/*
 * Keeps options as an ordered list of pairs and converts them to and from text. Values are written
 * without escaping, so a '&' or '=' inside one does not survive the round trip.
 */
#include "foundation/pages/page_options.hpp"

#include "engine/core/text.hpp"

namespace lumaloo {

PageOptions PageOptions::Parse(std::string_view text) {
    PageOptions options;
    for (const std::string_view part : SplitNonEmpty(text, '&')) {
        const std::vector<std::string_view> halves = Split(part, '=');
        if (halves.size() >= 2) options.Set(halves[0], std::string(halves[1]));
    }
    return options;
}

std::string PageOptions::ToString() const {
    std::string text;
    // The final '&' does no harm, because Parse skips empty parts.
    for (const auto& [key, value] : pairs_) text.append(key).append("=").append(value).append("&");
    return text;
}

std::optional<std::string> PageOptions::Text(std::string_view key) const {
    for (const auto& [name, value] : pairs_) {
        if (name == key) return value;
    }
    return {};
}

std::optional<int> PageOptions::Int(std::string_view key) const {
    return ParseInt(Text(key).value_or(""));
}

// A known key keeps its place: setting a to 3 in "a=1&b=2&" gives "a=3&b=2&".
void PageOptions::Set(std::string_view key, std::string value) {
    const auto known =
        std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& pair) { return pair.first == key; });
    if (known == pairs_.end()) {
        pairs_.emplace_back(key, std::move(value));
    } else {
        known->second = std::move(value);
    }
}

}  // namespace lumaloo
