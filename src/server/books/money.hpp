#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumaloo::server {

using PlayerId = int64_t;

constexpr int64_t kFenPerYuan = 100;
constexpr int64_t kCoinsPerFen = 10'000 / kFenPerYuan;

/// Cash is counted in fen; the coins and the red-packet pool in coins.
enum class Purse { Coins, Cash, Pool };

enum class Reason { Video, SignIn, Display, Saving, RedPacket, Conversion, Subsidy, Withdrawal, Adjustment };

struct LedgerEntry {
    int64_t id = 0;
    Purse purse = Purse::Coins;
    Reason reason = Reason::Adjustment;
    /// Negative when it was taken out.
    int64_t amount = 0;
    int64_t balanceAfter = 0;
    /// The friend behind a subsidy, or the order behind a withdrawal.
    int64_t source = 0;
    int64_t unixSeconds = 0;
};

/// -150 is "-1.50".
std::string YuanText(int64_t fen);
/// Takes "3", "0.3" and "0.30", but no sign and nothing finer than a fen.
std::optional<int64_t> FenOf(std::string_view yuanText);

}  // namespace lumaloo::server
