/*
 * Works out a player's team level and pays inviters their share. Earn grants the coins, then turns
 * the inviter's percentage into cash and keeps the remainder in subsidy_carry for the next time.
 */
#include "server/books/team.hpp"

#include <algorithm>

#include "server/books/ledger.hpp"

namespace lumaloo::server {

size_t Team::RankOf(const Player& player) const {
    // With three levels, a stored level of 5 gives index 2. The list must not be empty, which
    // ReadTeam ensures.
    return std::min(static_cast<size_t>(player.teamLevel), config_.levels.size() - 1);
}

int64_t Team::FriendCount(PlayerId player, int64_t sinceSeconds) const {
    return database_.Integer("SELECT count(*) FROM players WHERE inviter = ? AND created_at >= ?", player,
                             sinceSeconds);
}

void Team::Earn(const Player& player, int64_t coins, Reason reason) {
    Ledger(database_, player.id, nowSeconds_).Move(Purse::Coins, coins, reason);
    const std::optional<Player> inviter = Accounts(database_, nowSeconds_).Find(player.inviter);
    if (!inviter) return;

    // Shares are added up in hundredths of a coin and paid in whole fen, so that none is rounded away.
    constexpr int64_t kHundredthsPerFen = 100 * kCoinsPerFen;
    // 250 coins at 15 percent are 3,750 hundredths; with 7,000 carried over that makes 10,750, so
    // 1 fen is paid and 750 stay.
    const int64_t due = coins * LevelOf(*inviter).subsidyPercent +
                        database_.Integer("SELECT subsidy_carry FROM players WHERE id = ?", inviter->id);
    database_.Run("UPDATE players SET subsidy_carry = ? WHERE id = ?", due % kHundredthsPerFen, inviter->id);
    Ledger(database_, inviter->id, nowSeconds_)
        .Move(Purse::Cash, due / kHundredthsPerFen, Reason::Subsidy, player.id);
}

}  // namespace lumaloo::server
