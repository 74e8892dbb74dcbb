#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/books/money.hpp"

namespace lumaloo::server {

class Database;

/// Looks into a server's books and changes them, whether the server runs or not. It goes through the
/// database file: nothing here can be reached over the network.
class BackOffice {
public:
    /// The clock, in Unix milliseconds, should be the server's. Empty: the system's.
    explicit BackOffice(const std::string& dataDir, std::function<int64_t()> wallClock = {});
    ~BackOffice();

    /// Oldest first. A device that logs in again leaves a guest account beside the real one.
    std::vector<PlayerId> Players() const;
    /// 0 for a token that opens no account.
    PlayerId PlayerOf(std::string_view token) const;

    int64_t Balance(PlayerId player, Purse purse) const;
    /// Oldest first.
    std::vector<LedgerEntry> Entries(PlayerId player, Purse purse) const;
    /// Whether every balance equals the sum of its ledger, and the orders what was taken out for them.
    bool BooksAgree() const;

    /// An adjustment, which may be negative. Throws when it would overdraw the purse.
    void Credit(PlayerId player, Purse purse, int64_t amount);
    /// Takes a position code, such as 101, or a page code, such as 124.
    void BanPosition(PlayerId player, int position);
    void ExpireTokens(PlayerId player);
    /// A locked account's status is not "normal", and all else is refused to it.
    void Lock(PlayerId player, bool locked = true);
    /// Sets one of today's counters: "round_look_max_nums", "paid_videos" or "paid_displays".
    void SetDailyCount(PlayerId player, std::string_view counter, int64_t count);

private:
    int64_t NowSeconds() const;

    std::unique_ptr<Database> database_;
    std::function<int64_t()> wallClock_;
};

}  // namespace lumaloo::server
