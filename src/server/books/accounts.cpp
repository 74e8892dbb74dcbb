/*
 * Keeps the rows that say who a player is: guests tied to a device hash, accounts tied to a WeChat
 * login, and the tokens that lead to either. Register gives a device its guest, LogIn turns that
 * guest into a WeChat account or finds the one that already exists, and IssueToken hands out what
 * FindByToken later accepts. Tokens and device ids reach the database only through StoredForm. The
 * time is fixed at construction, so all expiry checks of one object agree.
 */
#include "server/books/accounts.hpp"

#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"

namespace lumaloo::server {
namespace {

constexpr PlayerId kFirstPlayerId = 100'001;
constexpr size_t kTokenBytes = 24;

}  // namespace

std::string StoredForm(std::string_view secret) {
    return ToLowerHex(Sha256(secret));
}

std::optional<Player> Accounts::Find(PlayerId id) const {
    Rows row = database_.Query(
        "SELECT created_at, nickname, locked, login_openid, payout_openid, payout_nickname, inviter, "
        "team_level "
        "FROM players WHERE id = ?",
        id);
    if (!row.Next()) return {};
    return Player{.id = id,
                  .createdSeconds = row.Integer(0),
                  .nickname = row.Text(1),
                  .locked = row.Integer(2) != 0,
                  .loginOpenId = row.Text(3),
                  .payout = {row.Text(4), row.Text(5)},
                  .inviter = row.Integer(6),
                  .teamLevel = row.Integer(7)};
}

// An unknown or expired token leaves the id at 0, which no player has, since Create starts at
// kFirstPlayerId.
std::optional<Player> Accounts::FindByToken(std::string_view token) const {
    return Find(database_.Integer("SELECT player FROM tokens WHERE hash = ? AND expires_at > ?",
                                  StoredForm(token), nowSeconds_));
}

PlayerId Accounts::Register(std::string_view deviceId, PlayerId inviter) {
    // Devices without an id must not share an account.
    if (deviceId.empty()) return Create("", inviter);
    const std::string device = StoredForm(deviceId);
    // Once a guest has logged in, its row no longer matches here. The device then gets a fresh
    // guest, and seenBefore keeps that one from counting as an invited friend.
    const auto guest =
        database_.Find("SELECT id FROM players WHERE device_hash = ? AND login_openid IS NULL", device);
    if (guest) return *guest;
    const bool seenBefore =
        database_.Find("SELECT id FROM players WHERE device_hash = ?", device).has_value();
    return Create(device, seenBefore ? 0 : inviter);
}

PlayerId Accounts::LogIn(const WeChatUser& user, const Player& caller) {
    // 0 when the caller already has a login; the update below then matches no row.
    const PlayerId guest = caller.loginOpenId.empty() ? caller.id : 0;
    PlayerId player = database_.Integer("SELECT id FROM players WHERE login_openid = ?", user.openId);
    if (player != 0) {
        // The game registers before every WeChat login. A guest that was only that step is no new friend.
        database_.Run(
            "UPDATE players SET inviter = NULL WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM ledger WHERE "
            "player = ?1)",
            guest);
    } else {
        // A caller who already belongs to another WeChat user must not be rebound, so the new
        // login gets an account of its own.
        player = guest != 0 ? guest : Create("", 0);
        // Those tokens were had for the device id alone.
        RevokeTokens(player);
    }
    // Runs for existing accounts too, so each login refreshes the nickname.
    database_.Run("UPDATE players SET login_openid = ?, nickname = ? WHERE id = ?", user.openId,
                  user.nickname, player);
    return player;
}

std::string Accounts::IssueToken(PlayerId player, int64_t lifeSeconds) {
    std::string token = ToLowerHex(SecureRandomBytes(kTokenBytes));
    database_.Run("DELETE FROM tokens WHERE player = ? AND expires_at <= ?", player, nowSeconds_);
    database_.Run("INSERT INTO tokens VALUES (?, ?, ?)", StoredForm(token), player,
                  nowSeconds_ + lifeSeconds);
    return token;
}

void Accounts::RevokeTokens(PlayerId player) {
    database_.Run("DELETE FROM tokens WHERE player = ?", player);
}

PlayerId Accounts::Create(std::string_view deviceHash, PlayerId inviter) {
    const PlayerId id = std::max(kFirstPlayerId, database_.Integer("SELECT max(id) + 1 FROM players"));
    // An inviter that is no player's id, 0 included, becomes NULL through the subselect. An empty
    // hash becomes NULL as well, which keeps devices without an id out of the lookups in Register.
    database_.Run(
        "INSERT INTO players (id, created_at, nickname, device_hash, inviter) "
        "VALUES (?, ?, ?, nullif(?, ''), (SELECT id FROM players WHERE id = ?))",
        id, nowSeconds_, "玩家" + std::to_string(id), deviceHash, inviter);
    return id;
}

}  // namespace lumaloo::server
