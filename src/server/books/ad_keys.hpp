#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/books/money.hpp"
#include "server/store/database.hpp"

namespace lumaloo::server {

constexpr std::string_view kRewardedVideo = "激励视频广告";

/// What came of an advertisement: coins, or the reason why there were none.
struct Settlement {
    int64_t coins = 0;
    std::string refusal;
};

struct AdKey {
    int64_t id = 0;
    std::string kind;
    bool feedsPool = false;
    std::optional<Settlement> settlement;
};

struct Showing {
    int64_t position = 0;
    std::string platform, slot, ecpm;
};

/// One player's advertisement keys. A key is issued for one advertisement and is settled once.
class AdKeys {
public:
    AdKeys(Database& database, PlayerId player, int64_t nowSeconds)
        : database_(database), player_(player), nowSeconds_(nowSeconds) {}

    /// The key is 32 characters long, because the game also uses it as an AES key.
    std::string Issue(std::string_view kind, bool feedsPool);
    /// Nothing unless it was issued to this player.
    std::optional<AdKey> Find(std::string_view key) const;
    /// The video that was shown a moment ago and has not been settled.
    std::optional<int64_t> JustShownVideo() const;

    /// Only the first record of a key counts.
    void Record(int64_t id, const Showing& showing);
    void Settle(int64_t id, const Settlement& settlement);

private:
    Database& database_;
    PlayerId player_;
    int64_t nowSeconds_;
};

}  // namespace lumaloo::server
