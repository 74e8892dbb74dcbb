/*
 * Opens a data folder's SQLite database and lays out its tables when the file is new. The layout
 * is one script, and SQLite's own user_version number decides whether it runs: a file that was
 * never set up reads 0, and the script's last statement turns that into 1. Reading the number,
 * creating the tables and setting the number belong to one transaction, so the tables are not
 * committed without their number. The caller receives a database whose setup is already committed.
 */
#include "server/store/schema.hpp"

#include <stdexcept>

namespace lumaloo::server {
namespace {

constexpr std::string_view kFile = "server.db";
constexpr int64_t kVersion = 1;

// Times are Unix seconds, and a day is a count of local days since 1970.
constexpr Sql kSchema = R"sql(
CREATE TABLE players (
    id              INTEGER PRIMARY KEY,
    created_at      INTEGER NOT NULL,
    nickname        TEXT NOT NULL,
    locked          INTEGER NOT NULL DEFAULT 0,
    device_hash     TEXT,
    login_openid    TEXT UNIQUE,
    payout_openid   TEXT UNIQUE,
    payout_nickname TEXT,
    inviter         INTEGER REFERENCES players,
    team_level      INTEGER NOT NULL DEFAULT 0,
    -- Subsidy that has not yet reached a whole fen, in hundredths of a coin.
    subsidy_carry   INTEGER NOT NULL DEFAULT 0,
    takes_pushes    INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX players_by_device ON players (device_hash);
CREATE INDEX players_by_inviter ON players (inviter);

CREATE TABLE tokens (
    hash       TEXT PRIMARY KEY,
    player     INTEGER NOT NULL REFERENCES players,
    expires_at INTEGER NOT NULL
) STRICT, WITHOUT ROWID;
CREATE INDEX tokens_by_player ON tokens (player);

CREATE TABLE balances (
    player INTEGER NOT NULL REFERENCES players,
    purse  TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, purse)
) STRICT, WITHOUT ROWID;

CREATE TABLE ledger (
    id            INTEGER PRIMARY KEY,
    player        INTEGER NOT NULL REFERENCES players,
    purse         TEXT NOT NULL,
    reason        TEXT NOT NULL,
    amount        INTEGER NOT NULL,
    balance_after INTEGER NOT NULL,
    -- The friend behind a subsidy, or the order behind a withdrawal.
    source        INTEGER NOT NULL,
    created_at    INTEGER NOT NULL
) STRICT;
CREATE INDEX ledger_by_player ON ledger (player, purse, reason, amount);

CREATE TABLE daily_counts (
    player  INTEGER NOT NULL REFERENCES players,
    day     INTEGER NOT NULL,
    counter TEXT NOT NULL,
    count   INTEGER NOT NULL,
    PRIMARY KEY (player, day, counter)
) STRICT, WITHOUT ROWID;

CREATE TABLE sign_ins (
    player INTEGER NOT NULL REFERENCES players,
    day    INTEGER NOT NULL,
    streak INTEGER NOT NULL,
    PRIMARY KEY (player, day)
) STRICT, WITHOUT ROWID;

CREATE TABLE ad_keys (
    id         INTEGER PRIMARY KEY,
    hash       TEXT NOT NULL UNIQUE,
    player     INTEGER NOT NULL REFERENCES players,
    kind       TEXT NOT NULL,
    feeds_pool INTEGER NOT NULL,
    issued_at  INTEGER NOT NULL,
    -- The record of the showing.
    shown_at   INTEGER,
    position   INTEGER,
    platform   TEXT,
    slot       TEXT,
    ecpm       TEXT,
    -- How the key was settled, for a claim that is sent again.
    settled_at INTEGER,
    coins      INTEGER,
    refusal    TEXT
) STRICT;
CREATE INDEX open_ad_keys ON ad_keys (player) WHERE settled_at IS NULL;

CREATE TABLE banned_positions (
    player   INTEGER NOT NULL REFERENCES players,
    position INTEGER NOT NULL,
    PRIMARY KEY (player, position)
) STRICT, WITHOUT ROWID;

CREATE TABLE orders (
    id         INTEGER PRIMARY KEY,
    player     INTEGER NOT NULL REFERENCES players,
    number     TEXT NOT NULL UNIQUE,
    fen        INTEGER NOT NULL CHECK (fen > 0),
    created_at INTEGER NOT NULL
) STRICT;
CREATE INDEX orders_by_player ON orders (player);

-- An order has at most one bill, which shares its id.
CREATE TABLE bills (
    id         INTEGER PRIMARY KEY REFERENCES orders,
    number     TEXT NOT NULL,
    merchant   TEXT NOT NULL,
    package    TEXT NOT NULL,
    payee      TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    paid_at    INTEGER
) STRICT;

PRAGMA user_version = 1;
)sql";

}  // namespace

std::unique_ptr<Database> OpenDatabase(const DataFolder& folder) {
    folder.Touch(kFile);
    auto database = std::make_unique<Database>(folder.PathOf(kFile));
    Transaction transaction(*database);
    const int64_t version = database->Integer("PRAGMA user_version");
    // Thrown before any table is touched and before the commit, so a file with an unknown layout
    // keeps its contents.
    if (version > kVersion) throw std::runtime_error(folder.PathOf(kFile) + ": made by a newer server");
    // A file at version 1 skips this. The script has no IF NOT EXISTS, so running it on a file
    // that has the tables would fail at its first statement, CREATE TABLE players.
    if (version == 0) database->RunScript(kSchema);
    transaction.Commit();
    // The transaction object is destroyed after the pointer has been handed to the caller. That is
    // sound because the Database itself stays where it is on the heap and just its ownership
    // moves.
    return database;
}

}  // namespace lumaloo::server
