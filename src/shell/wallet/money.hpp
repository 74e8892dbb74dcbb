#pragma once

#include <string>
#include <string_view>

#include "api/answers/account.hpp"

// The wallet's amounts, which the server sends in yuan, some as texts and some as floats.
namespace lumaloo {

/// "1.2345", "3": no more digits than it takes, and none finer than a coin.
std::string YuanText(double yuan);
/// Of the decimal number that the server wrote, not of the float nearest to it.
std::string YuanText(float yuan);

/// "12345(约1.2345元)"
std::string CoinsWithWorthText(int coins);
/// The cash, with the earnings that are not yet settled: "3.75元".
std::string WithdrawableText(const UserExt& wallet);

/// Whether the settled balance pays for the amount, compared in whole fen.
bool Covers(const UserExt& wallet, double amountYuan);

}  // namespace lumaloo
