/*
 * Reads and corrects the books outside a player's request. Methods that use the database open a
 * transaction of their own on the one shared connection and build a short-lived Accounts, Ledger
 * or DailyCounts where they need its rules. Those that write must reach Commit; those that only
 * read leave it out. The time comes from the clock passed in at construction.
 */
#include "server/back_office.hpp"

#include <algorithm>
#include <limits>

#include "server/books/accounts.hpp"
#include "server/books/daily_counts.hpp"
#include "server/books/ledger.hpp"
#include "server/store/schema.hpp"

namespace lumaloo::server {

BackOffice::BackOffice(const std::string& dataDir, std::function<int64_t()> wallClock)
    : database_(OpenDatabase(DataFolder(dataDir))), wallClock_(std::move(wallClock)) {}

BackOffice::~BackOffice() = default;

int64_t BackOffice::NowSeconds() const {
    return UnixSecondsBy(wallClock_);
}

std::vector<PlayerId> BackOffice::Players() const {
    const Transaction transaction(*database_);
    std::vector<PlayerId> players;
    for (Rows rows = database_->Query("SELECT id FROM players ORDER BY id"); rows.Next();) {
        players.push_back(rows.Integer(0));
    }
    return players;
}

PlayerId BackOffice::PlayerOf(std::string_view token) const {
    const Transaction transaction(*database_);
    // An unknown token gives the id of a default Player.
    return Accounts(*database_, NowSeconds()).FindByToken(token).value_or(Player()).id;
}

int64_t BackOffice::Balance(PlayerId player, Purse purse) const {
    const Transaction transaction(*database_);
    return Ledger(*database_, player, NowSeconds()).Balance(purse);
}

std::vector<LedgerEntry> BackOffice::Entries(PlayerId player, Purse purse) const {
    const Transaction transaction(*database_);
    // The largest possible page size stands for no limit.
    auto entries =
        Ledger(*database_, player, NowSeconds()).Entries({purse}, 0, std::numeric_limits<int64_t>::max());
    std::reverse(entries.begin(), entries.end());
    return entries;
}

bool BackOffice::BooksAgree() const {
    const Transaction transaction(*database_);
    // Every group must sum to zero. A balance of 70 meets its entries of 100 and -30 as 70 - 100 +
    // 30, and an order of 30 meets its withdrawal entry of -30 under the made-up purse 'orders'.
    // UNION ALL is needed because a plain UNION would merge equal entries. A row found is a
    // disagreement.
    return !database_->Find(R"sql(
        SELECT 1 FROM (SELECT player, purse, amount FROM balances
                       UNION ALL SELECT player, purse, -amount FROM ledger
                       UNION ALL SELECT player, 'orders', fen FROM orders
                       UNION ALL SELECT player, 'orders', amount FROM ledger WHERE reason = 'withdrawal')
        GROUP BY player, purse HAVING sum(amount) != 0)sql");
}

void BackOffice::Credit(PlayerId player, Purse purse, int64_t amount) {
    Transaction transaction(*database_);
    // Goes through the ledger, so that the balance and its entries stay in step for BooksAgree.
    Ledger(*database_, player, NowSeconds()).Move(purse, amount, Reason::Adjustment);
    transaction.Commit();
}

void BackOffice::BanPosition(PlayerId player, int position) {
    Transaction transaction(*database_);
    database_->Run("REPLACE INTO banned_positions VALUES (?, ?)", player, position);
    transaction.Commit();
}

void BackOffice::ExpireTokens(PlayerId player) {
    Transaction transaction(*database_);
    Accounts(*database_, NowSeconds()).RevokeTokens(player);
    transaction.Commit();
}

void BackOffice::Lock(PlayerId player, bool locked) {
    Transaction transaction(*database_);
    // For an id that does not exist, this changes no row and reports nothing.
    database_->Run("UPDATE players SET locked = ? WHERE id = ?", locked, player);
    transaction.Commit();
}

void BackOffice::SetDailyCount(PlayerId player, std::string_view counter, int64_t count) {
    Transaction transaction(*database_);
    // Overwrites the count without checking it against a limit.
    DailyCounts(*database_, player, NowSeconds()).Set(counter, count);
    transaction.Commit();
}

}  // namespace lumaloo::server
