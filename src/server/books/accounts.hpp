#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/books/money.hpp"
#include "server/store/database.hpp"
#include "server/wechat/wechat.hpp"

namespace lumaloo::server {

/// The id is also the player's invitation code.
struct Player {
    PlayerId id = 0;
    int64_t createdSeconds = 0;
    std::string nickname;
    bool locked = false;
    /// The WeChat account that logs in, and a second one that takes the payouts. Empty: none.
    std::string loginOpenId;
    WeChatUser payout;
    /// 0: nobody.
    PlayerId inviter = 0;
    int64_t teamLevel = 0;

    /// Whom a withdrawal pays: the bound payout account, or else the login. A guest has nobody.
    const std::string& PayeeOpenId() const { return payout.openId.empty() ? loginOpenId : payout.openId; }
};

/// Who the players are, and what opens their accounts.
class Accounts {
public:
    Accounts(Database& database, int64_t nowSeconds) : database_(database), nowSeconds_(nowSeconds) {}

    std::optional<Player> Find(PlayerId id) const;
    /// Nothing for a token that is unknown or has run out.
    std::optional<Player> FindByToken(std::string_view token) const;

    /// The device's guest account, which is one without a WeChat login; a new one when it has none.
    /// Only a device that was never seen before can be somebody's invited friend.
    PlayerId Register(std::string_view deviceId, PlayerId inviter);
    /// The account of that WeChat user. The first time, that is the guest who asks, or else a new one.
    PlayerId LogIn(const WeChatUser& user, const Player& caller);

    std::string IssueToken(PlayerId player, int64_t lifeSeconds);
    void RevokeTokens(PlayerId player);

private:
    PlayerId Create(std::string_view deviceHash, PlayerId inviter);

    Database& database_;
    int64_t nowSeconds_;
};

/// What the database holds in place of a token, a device id or a key.
std::string StoredForm(std::string_view secret);

}  // namespace lumaloo::server
