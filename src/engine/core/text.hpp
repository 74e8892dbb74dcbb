#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

// Small operations on UTF-8 text. The views that they return point into their argument.
namespace lumaloo {

std::string_view Trim(std::string_view text);

/// Every piece between separators, the empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Fills the placeholders {0}, {1}... of a text that comes from data. Anything else stays as it is.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// White space around a number and a sign before it are allowed. Anything else, or a number out of
// range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// RRGGBB or RRGGBBAA, with or without a leading '#'.
std::optional<Color> ParseColor(std::string_view text);

/// Bytes that are not UTF-8 become the replacement character.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

}  // namespace lumaloo
