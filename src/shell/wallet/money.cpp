/*
 * Turns the wallet's amounts into texts and compares them, bringing texts and floats alike to
 * doubles in yuan through `YuanOf`.
 */
#include "shell/wallet/money.hpp"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

constexpr double kCoinsPerYuan = 10000;
constexpr double kFenPerYuan = 100;

// A text that is no number counts as 0.
double YuanOf(std::string_view text) {
    return ParseDouble(text).value_or(0);
}

double YuanOf(float yuan) {
    // The shortest text that names the float restores the decimal: 0.1f becomes 0.1, not
    // 0.100000001.
    return YuanOf(fmt::format("{}", yuan));
}

double FenOf(double yuan) {
    // Rounding matters, as 0.29 * 100 falls just below 29.
    return std::round(yuan * kFenPerYuan);
}

}  // namespace

std::string YuanText(double yuan) {
    std::string text = fmt::format("{:.4f}", yuan);
    while (text.ends_with('0')) text.pop_back();
    // The point has stopped the loop, so "10.0000" ends as "10", not "1".
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string YuanText(float yuan) {
    return YuanText(YuanOf(yuan));
}

std::string CoinsWithWorthText(int coins) {
    return fmt::format("{}(约{}元)", coins, YuanText(coins / kCoinsPerYuan));
}

std::string WithdrawableText(const UserExt& wallet) {
    return YuanText(YuanOf(wallet.current_income) + YuanOf(wallet.money) + YuanOf(wallet.current_money)) +
           "元";
}

bool Covers(const UserExt& wallet, double amountYuan) {
    // An empty balance covers nothing, not even 0.
    const double balanceFen = FenOf(YuanOf(wallet.amount) + YuanOf(wallet.money));
    return balanceFen > 0 && balanceFen >= FenOf(amountYuan);
}

}  // namespace lumaloo
