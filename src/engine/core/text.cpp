/*
 * Cuts, builds and parses text without keeping state between calls. The functions that cut hand
 * out views of the caller's buffer, while those that build return new strings. The number parsers
 * are instances of one template that trims first, and trimming, word splitting and number parsing
 * share one set of ASCII white space. Conversion to and from code points goes through utf8cpp.
 */
#include "engine/core/text.hpp"

#include <charconv>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace lumaloo {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but neither white space nor a plus, so both are removed
    // beforehand. The plus of "+-5" stays, so that the text fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // A partial read such as "12px" stops before the end and is refused. The finite check matters
    // for the floating types, for which `from_chars` also reads "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return {};
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// A text with n separators gives n + 1 pieces: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::erase(pieces, std::string_view());
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // The trimmed text starts with a letter of a word, so each pass takes at least one byte and
    // the loop ends. The last word runs to the end of the text, where the search gives `npos`.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // The first piece is told by its address, so a later piece with equal text still gets its
        // separator.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again: "aa" with "a" made "aa" gives "aaaa".
    for (size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    while (!text.empty()) {
        const bool braces = text.size() >= 3 && text[0] == '{' && text[2] == '}';
        // A character below '0' wraps to a huge index, which fails the range check like any index
        // without a value. With two values "{1}" is filled and "{7}" stays.
        const size_t index = braces ? static_cast<size_t>(text[1] - '0') : values.size();
        const bool filled = index < values.size();
        result += filled ? std::string_view(values[index]) : text.substr(0, 1);
        text.remove_prefix(filled ? 3 : 1);
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return {};
    uint32_t rgba = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (std::from_chars(begin, end, rgba, 16).ptr != end) return {};
    // Six digits mean an opaque colour: FF8000 becomes FF8000FF.
    if (text.size() == 6) rgba = rgba << 8 | 0xFF;
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

std::u32string ToCodePoints(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string codePoints;
    while (!text.empty()) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::utf8to32(text.begin(), invalid, std::back_inserter(codePoints));
        if (invalid == text.end()) break;
        // Only one byte is given up before the scan resumes, so a sequence cut short after two of
        // its three bytes gives two replacement characters.
        codePoints += kReplacement;
        text.remove_prefix(invalid - text.begin() + 1);
    }
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    // This checked conversion throws on a value that is no valid code point, such as a lone
    // surrogate.
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

}  // namespace lumaloo
