#pragma once

#include "server/books/accounts.hpp"
#include "server/config/config.hpp"

namespace lumaloo::server {

/// A player's invited friends, and the inviter's share in what they earn.
class Team {
public:
    Team(Database& database, const TeamConfig& config, int64_t nowSeconds)
        : database_(database), config_(config), nowSeconds_(nowSeconds) {}

    /// The player's place in the configured levels, which may have become fewer since it was reached.
    size_t RankOf(const Player& player) const;
    const TeamLevel& LevelOf(const Player& player) const { return config_.levels[RankOf(player)]; }
    int64_t FriendCount(PlayerId player, int64_t sinceSeconds = 0) const;

    /// Grants coins that the player has earned, and pays the inviter's subsidy on them.
    void Earn(const Player& player, int64_t coins, Reason reason);

private:
    Database& database_;
    const TeamConfig& config_;
    int64_t nowSeconds_;
};

}  // namespace lumaloo::server
