#pragma once

#include <optional>
#include <vector>

#include "server/books/money.hpp"
#include "server/store/database.hpp"

namespace lumaloo::server {

/// The only way in which a balance changes: each movement is a line, and the balance is their sum.
class Ledger {
public:
    /// A purse's lines, or only those with one reason.
    struct Filter {
        Purse purse;
        std::optional<Reason> reason;
    };

    Ledger(Database& database, PlayerId player, int64_t nowSeconds)
        : database_(database), player_(player), nowSeconds_(nowSeconds) {}

    /// Throws a Refusal when the purse does not hold what is to be taken out.
    void Move(Purse purse, int64_t amount, Reason reason, int64_t source = 0);

    int64_t Balance(Purse purse) const;
    /// All that ever came in.
    int64_t Income(Filter filter) const;
    int64_t Count(Filter filter) const;
    /// Newest first.
    std::vector<LedgerEntry> Entries(Filter filter, int64_t offset, int64_t limit) const;
    /// Whether that many coins were granted for that reason within the last day.
    bool GrantedLately(Reason reason, int64_t coins) const;

private:
    Database& database_;
    PlayerId player_;
    int64_t nowSeconds_;
};

/// What a player reads in the record lists.
std::string_view DescriptionOf(Reason reason);

}  // namespace lumaloo::server
