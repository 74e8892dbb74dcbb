/*
 * Holds the text tools that the score and phrase readers share. Lines are split into words, marked
 * suffixes are cut off words, and numbers are read strictly and checked against a range. Options
 * collects key=value words, hands them out one by one and can then refuse those that nobody took.
 */
#include "bake/sound/words.hpp"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

namespace lumaloo::sound {
namespace {

std::optional<double> ReadDecimal(std::string_view text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be a number, so "1.5x" fails, as does an empty text.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
    return words;
}

std::optional<std::string_view> CutSuffix(std::string_view& word, char mark) {
    // The last mark counts. A mark with nothing after it gives an empty text, not nullopt, so
    // "C4:" is refused as a bad length instead of passing as a plain C4.
    const std::size_t at = word.rfind(mark);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view suffix = word.substr(at + 1);
    word = word.substr(0, at);
    return suffix;
}

double ReadNumber(std::string_view text, std::string_view what, Range range) {
    std::string_view top = text;
    // The divisor is read first because cutting it off leaves the dividend in `top`: "1/3" splits
    // into "3" and "1". `text` stays whole for the error.
    const auto divisor = ReadDecimal(CutSuffix(top, '/').value_or("1"));
    const auto dividend = ReadDecimal(top);
    if (dividend && divisor && *divisor != 0) {
        const double value = *dividend / *divisor;
        // Also turns away a NaN, which fails both comparisons.
        if (value >= range.least && value <= range.most) return value;
    }
    throw LineError(
        fmt::format("{} must be a number from {} to {}, not '{}'", what, range.least, range.most, text));
}

Options::Options(std::span<const std::string> words) {
    for (std::string_view key : words) {
        const auto value = CutSuffix(key, '=');
        if (!value) throw LineError(fmt::format("expected key=value, not '{}'", key));
        if (!values_.emplace(key, *value).second) throw LineError(fmt::format("'{}' is given twice", key));
    }
}

void Options::Take(const std::string& key, double& value, Range range) {
    // Taking an entry removes it, so RefuseTheRest must come after every Take that the line
    // allows.
    if (const auto entry = values_.extract(key)) value = ReadNumber(entry.mapped(), key, range);
}

void Options::RefuseTheRest() const {
    if (!values_.empty()) throw LineError(fmt::format("unknown option '{}'", values_.begin()->first));
}

}  // namespace lumaloo::sound
