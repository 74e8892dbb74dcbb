/*
 * Turns a preference map into text and back. Each line holds an escaped key, a kind and a value
 * with tabs between them, framed by a heading and a checksum line. The reader checks that frame
 * before it looks at a line, and one bad line rejects the whole text.
 */
#include "engine/files/preference_file.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kHeading = "lumaloo preferences 1\n";

// FNV-1a. It finds damage; it is no defence against editing.
std::string ChecksumLine(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("end {:016x}\n", hash);
}

std::string Escape(std::string_view text) {
    // The percent sign goes first, or those added for tabs and line breaks would be escaped again.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    // The reverse order: "%2509" must become the text "%09", not a tab.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

}  // namespace

std::string WritePreferenceFile(const PreferenceMap& values) {
    std::string text(kHeading);
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        text += number ? fmt::format("{}\tint\t{}\n", Escape(key), *number)
                       : fmt::format("{}\ttext\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
    }
    return text + ChecksumLine(text);
}

std::optional<PreferenceMap> ReadPreferenceFile(std::string_view text) {
    // The hash is padded to 16 digits, so this line has 21 characters whatever the text.
    const size_t checksumLength = ChecksumLine("").size();
    if (!text.starts_with(kHeading) || text.size() < kHeading.size() + checksumLength) return {};
    const std::string_view checked = text.substr(0, text.size() - checksumLength);
    if (!text.ends_with(ChecksumLine(checked))) return {};

    PreferenceMap values;
    for (const std::string_view line : SplitNonEmpty(checked.substr(kHeading.size()), '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        // Escaping leaves no tab inside a key or text, so tabs only separate cells.
        if (cells.size() != 3) return {};
        if (cells[1] == "text") {
            values[Unescape(cells[0])] = Unescape(cells[2]);
        } else if (const std::optional<int> number = ParseInt(cells[2]); number && cells[1] == "int") {
            values[Unescape(cells[0])] = *number;
        } else {
            return {};
        }
    }
    return values;
}

}  // namespace lumaloo
