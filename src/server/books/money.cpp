/*
 * Converts between whole fen and yuan text with integers alone, so no amount is rounded.
 */
#include "server/books/money.hpp"

#include <cstdlib>

#include <fmt/core.h>

namespace lumaloo::server {

std::string YuanText(int64_t fen) {
    // The sign is written apart because -50 / 100 is 0 and would lose it.
    return fmt::format("{}{}.{:02}", fen < 0 ? "-" : "", std::abs(fen) / kFenPerYuan,
                       std::abs(fen) % kFenPerYuan);
}

std::optional<int64_t> FenOf(std::string_view yuanText) {
    // At most fourteen digits in all, which stoll can hold.
    constexpr size_t kMostWholeDigits = 12, kDecimals = 2;
    const std::string_view whole = yuanText.substr(0, yuanText.find('.'));
    std::string decimals(yuanText.substr(std::min(whole.size() + 1, yuanText.size())));
    if (whole.empty() || whole.size() > kMostWholeDigits || decimals.size() > kDecimals) return {};
    // "0.3" becomes "0" and "30", so 30 fen; "3" becomes 300.
    decimals.resize(kDecimals, '0');
    const std::string digits = std::string(whole) + decimals;
    if (digits.find_first_not_of("0123456789") != std::string::npos) return {};
    return std::stoll(digits);
}

}  // namespace lumaloo::server
