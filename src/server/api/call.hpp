#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/api/fields.hpp"
#include "server/api/keys.hpp"
#include "server/books/accounts.hpp"
#include "server/books/ad_keys.hpp"
#include "server/books/daily_counts.hpp"
#include "server/books/ledger.hpp"
#include "server/books/orders.hpp"
#include "server/books/refusal.hpp"
#include "server/books/team.hpp"
#include "server/config/config.hpp"
#include "server/site/addresses.hpp"

namespace lumaloo::server {

/// What the routes work with.
struct Services {
    const Config& config;
    const Addresses& addresses;
    const Keys& keys;
    Database& database;
    CodeChecker& codeChecker;
    BillPayer& billPayer;
};

/// One request as its route sees it. It has the database to itself, in one transaction.
struct Call : Services {
    Accounts OpenAccounts() const { return {database, nowSeconds}; }
    Team OpenTeam() const { return {database, config.team, nowSeconds}; }
    // These are the calling player's.
    Ledger OpenLedger() const { return {database, player.id, nowSeconds}; }
    DailyCounts OpenCounts() const { return {database, player.id, nowSeconds}; }
    Orders OpenOrders() const { return {database, player, nowSeconds}; }
    AdKeys OpenAdKeys() const { return {database, player.id, nowSeconds}; }

    /// Refuses a signature that this server did not issue for that timestamp, or issued too long ago.
    void RequireSignature(std::string_view signature, int64_t timestamp) const;

    int64_t nowSeconds;
    Fields fields;
    std::string token;
    /// Whom the token stands for. Its id is 0 when nobody, which only routes open to anyone get to see.
    Player player;
    /// A route may change these to say more than "success" while keeping what it did.
    Code code = Code::Success;
    std::string message = "成功";
};

enum class Access {
    /// Needs neither signature nor token.
    Open,
    /// Needs a signature.
    Signed,
    /// Needs a signature and a token, even one of a locked account.
    AnyPlayer,
    /// Needs a signature and the token of an account in good standing.
    Player,
};

struct Route {
    /// "controller/action"
    std::string_view name;
    /// Returns the answer's data, or throws a Refusal.
    Json (*answer)(Call&);
    Access access = Access::Player;
};

using Routes = std::vector<Route>;

}  // namespace lumaloo::server
