#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The [server] tables of the settings, and the IV that the server shares with the game.
// assets/settings.toml explains each value.
namespace lumaloo::server {

struct LoginConfig {
    int64_t tokenLifeSeconds;
    int64_t signatureLifeSeconds;
};

struct ChannelConfig {
    bool maintenance, login, wechatLogin, withdrawal, invitation, customerService, insistOnPermissions;
    std::string minimumVersion, updateAddress, announcement, serviceContact;
};

struct AdPosition {
    int64_t code, unit;
    std::string kind;
};

struct AdsConfig {
    std::string revenueIv;
    int64_t interstitialLoopSeconds;
    int64_t videoCoolDownSeconds, interstitialCoolDownSeconds, feedCoolDownSeconds, bannerCoolDownSeconds;
    std::vector<AdPosition> positions;
    std::vector<int64_t> bannedPositions;
};

struct RewardsConfig {
    int64_t videoCoins, paidVideosPerDay, ringVideosPerDay, gameVideosPerDay;
    std::vector<int64_t> signInCoins;
};

struct PoolConfig {
    int64_t groupCode;
    std::string groupName;
    int64_t bigPacketCoins, displayCoins, paidDisplaysPerDay, savingCoins;
};

struct WithdrawalOption {
    int64_t fen, timesPerDay;
};

struct WalletConfig {
    int64_t leastConversionCoins, repeatSeconds, reviewSeconds;
    std::vector<WithdrawalOption> options;
};

struct TeamLevel {
    std::string name;
    int64_t friends, subsidyPercent;
};

struct TeamConfig {
    int64_t qualifyingCoins;
    std::string rules;
    /// Never empty.
    std::vector<TeamLevel> levels;
};

struct Config {
    std::string publicHost;
    int64_t mostConnections;
    LoginConfig login;
    ChannelConfig channel;
    AdsConfig ads;
    RewardsConfig rewards;
    PoolConfig pool;
    WalletConfig wallet;
    TeamConfig team;
};

/// Lays the files over each other. The first names every setting, so a name that only a later one has
/// is a mistake. Throws a std::runtime_error that says what is wrong and where.
Config ReadConfig(const std::vector<std::string>& files);

}  // namespace lumaloo::server
