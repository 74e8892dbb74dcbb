/*
 * Takes an advertisement key through its life in the ad_keys table: Issue stores its hash, Record
 * adds what was shown, and Settle adds the result. Find goes by the key itself, while Record and
 * Settle take a row id, such as Find or JustShownVideo returns. Two columns carry the state:
 * shown_at and settled_at stay NULL until their step has happened.
 */
#include "server/books/ad_keys.hpp"

#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "server/books/accounts.hpp"

namespace lumaloo::server {
namespace {

constexpr size_t kKeyBytes = 16;
/// Of each kind. The game holds two at most, and abandons them when it ends.
constexpr int64_t kMostUnusedKeys = 64;
constexpr int64_t kMomentSeconds = 120;

}  // namespace

std::string AdKeys::Issue(std::string_view kind, bool feedsPool) {
    std::string key = ToLowerHex(SecureRandomBytes(kKeyBytes));
    database_.Run("INSERT INTO ad_keys (hash, player, kind, feeds_pool, issued_at) VALUES (?, ?, ?, ?, ?)",
                  StoredForm(key), player_, kind, feedsPool, nowSeconds_);
    // Drops the oldest keys beyond the newest 64 that were neither shown nor settled; with 65 of
    // them, one goes. LIMIT -1 means no limit, which SQLite needs before an OFFSET.
    database_.Run(
        "DELETE FROM ad_keys WHERE id IN (SELECT id FROM ad_keys WHERE player = ? AND kind = ? "
        "AND settled_at IS NULL AND shown_at IS NULL ORDER BY id DESC LIMIT -1 OFFSET ?)",
        player_, kind, kMostUnusedKeys);
    return key;
}

std::optional<AdKey> AdKeys::Find(std::string_view key) const {
    Rows row = database_.Query(
        "SELECT id, kind, feeds_pool, settled_at NOT NULL, coins, refusal FROM ad_keys WHERE hash = ? AND "
        "player = ?",
        StoredForm(key), player_);
    if (!row.Next()) return {};
    AdKey found{row.Integer(0), row.Text(1), row.Integer(2) != 0};
    // Before the key is settled these columns hold no result, so the optional stays empty.
    if (row.Integer(3) != 0) found.settlement = {row.Integer(4), row.Text(5)};
    return found;
}

// A video shown exactly 120 seconds ago is already too old.
std::optional<int64_t> AdKeys::JustShownVideo() const {
    return database_.Find(
        "SELECT id FROM ad_keys WHERE player = ? AND kind = ? AND settled_at IS NULL AND shown_at > ? "
        "ORDER BY shown_at DESC",
        player_, kRewardedVideo, nowSeconds_ - kMomentSeconds);
}

// Once shown_at is set, Issue no longer prunes the key.
void AdKeys::Record(int64_t id, const Showing& showing) {
    database_.Run(
        "UPDATE ad_keys SET shown_at = ?, position = ?, platform = ?, slot = ?, ecpm = ? WHERE id = ? AND "
        "shown_at IS NULL",
        nowSeconds_, showing.position, showing.platform, showing.slot, showing.ecpm, id);
}

void AdKeys::Settle(int64_t id, const Settlement& settlement) {
    database_.Run("UPDATE ad_keys SET settled_at = ?, coins = ?, refusal = ? WHERE id = ?", nowSeconds_,
                  settlement.coins, settlement.refusal, id);
}

}  // namespace lumaloo::server
