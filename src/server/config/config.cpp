/*
 * Reads one or more TOML files into a Config and throws at the first setting that is wrong, naming
 * its place. ReadConfig parses the files and stacks them as layers of a root Setting; each lookup
 * narrows the layers to those that have the key, and the last of them gives the value. The Read
 * functions ask for their settings by name, and a missing one is an error, not a default. A
 * Setting holds bare pointers into the parsed tables, which must outlive it.
 */
#include "server/config/config.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace lumaloo::server {
namespace {

/// Keeps every product of two settings, and every amount that the game reads, within range.
constexpr int64_t kLargestNumber = 1'000'000'000;
constexpr size_t kIvBytes = 16;
/// Beyond what one process may open on the usual systems.
constexpr int64_t kMostConnections = 1'000'000;

[[noreturn]] void Fail(const toml::source_region& place, std::string_view problem) {
    const std::string file = place.path ? *place.path : "settings";
    throw std::runtime_error(place.begin.line == 0
                                 ? fmt::format("{}: {}", file, problem)
                                 : fmt::format("{}:{}: {}", file, place.begin.line, problem));
}

/// One setting, or one table of them, as each of the files gives it. The last file has the last word.
class Setting {
public:
    Setting(std::string name, std::vector<const toml::node*> layers)
        : name_(std::move(name)), layers_(std::move(layers)) {}

    // Suppose a table has a = 1 and b = 2 in the first file and only b = 3 in the second. Looking
    // up b keeps both nodes and the later one counts, while a still comes from the first file.
    // Tables are thus merged name by name.
    Setting operator[](std::string_view key) const {
        std::vector<const toml::node*> found;
        for (const toml::node* layer : layers_) {
            if (!layer->is_table()) Fail(layer->source(), name_ + " must be a table");
            if (const toml::node* node = layer->as_table()->get(key)) found.push_back(node);
        }
        // The root's name is empty and must not leave a dot in front: "server", then
        // "server.login".
        const std::string name = fmt::format("{}{}{}", name_, name_.empty() ? "" : ".", key);
        // No layer has the key, so the message points at the table in the first file that has it.
        if (found.empty()) Fail(layers_.front()->source(), "the setting " + name + " is missing");
        return {name, std::move(found)};
    }

    bool Flag() const { return Get<bool>("true or false"); }
    std::string Text() const { return Get<std::string>("a text"); }
    int64_t Number(int64_t least = 0, int64_t most = kLargestNumber) const {
        const std::string wanted = fmt::format("a whole number from {} to {}", least, most);
        const auto number = Get<int64_t>(wanted);
        Require(number >= least && number <= most, wanted);
        return number;
    }

    template <class Read>
    auto List(size_t leastCount, Read read) const {
        // Lists are not merged: the last file that has the list replaces it whole.
        const toml::array* array = layers_.back()->as_array();
        Require(array && array->size() >= leastCount, leastCount > 0 ? "a list that is not empty" : "a list");
        std::vector<decltype(read(*this))> list;
        // Each entry becomes a Setting with a single layer, so a wrong entry is reported at its
        // own line.
        for (const toml::node& entry : *array) list.push_back(read(Setting(name_, {&entry})));
        return list;
    }

    void Require(bool holds, std::string_view wanted) const {
        if (!holds) Fail(layers_.back()->source(), fmt::format("{} must be {}", name_, wanted));
    }

    // Catches misspelt names in later files, which would otherwise go unnoticed. The first file
    // that has a table decides which names it may hold; the entries of lists are not looked into.
    void RefuseUnknownNames() const {
        const toml::table* known = layers_.front()->as_table();
        // A plain value or a list ends the descent.
        if (!known) return;
        for (const auto& [key, node] : *known) (*this)[key.str()].RefuseUnknownNames();
        for (const toml::node* layer : layers_) {
            for (const auto& [key, node] : *layer->as_table()) {
                if (known->contains(key)) continue;
                Fail(node.source(), fmt::format("there is no setting {}.{}", name_, key.str()));
            }
        }
    }

private:
    template <class T>
    T Get(std::string_view wanted) const {
        // value_exact converts nothing: neither 3.0 nor "3" passes for a whole number.
        const std::optional<T> value = layers_.back()->value_exact<T>();
        Require(value.has_value(), wanted);
        return *value;
    }

    std::string name_;
    std::vector<const toml::node*> layers_;
};

toml::table Parse(const std::string& file) {
    try {
        return toml::parse_file(file);
    } catch (const toml::parse_error& error) {
        Fail(error.source(), error.description());
    }
}

// A token life of 0 would give tokens that have run out when they are issued, since FindByToken
// wants expires_at to lie after the present second.
LoginConfig ReadLogin(const Setting& table) {
    return {.tokenLifeSeconds = table["token_life_seconds"].Number(1),
            .signatureLifeSeconds = table["signature_life_seconds"].Number(1)};
}

ChannelConfig ReadChannel(const Setting& table) {
    return {.maintenance = table["maintenance"].Flag(),
            .login = table["login"].Flag(),
            .wechatLogin = table["wechat_login"].Flag(),
            .withdrawal = table["withdrawal"].Flag(),
            .invitation = table["invitation"].Flag(),
            .customerService = table["customer_service"].Flag(),
            .insistOnPermissions = table["insist_on_permissions"].Flag(),
            .minimumVersion = table["minimum_version"].Text(),
            .updateAddress = table["update_address"].Text(),
            .announcement = table["announcement"].Text(),
            .serviceContact = table["service_contact"].Text()};
}

int64_t ReadNumber(const Setting& entry) {
    return entry.Number();
}

AdPosition ReadPosition(const Setting& entry) {
    return {entry["code"].Number(), entry["unit"].Number(), entry["kind"].Text()};
}

AdsConfig ReadAds(const Setting& table, const Setting& iv) {
    // size() counts bytes, so a character outside ASCII counts as more than one.
    iv.Require(iv.Text().size() == kIvBytes, "16 characters long");
    return {.revenueIv = iv.Text(),
            .interstitialLoopSeconds = table["interstitial_loop_seconds"].Number(),
            .videoCoolDownSeconds = table["video_cool_down_seconds"].Number(),
            .interstitialCoolDownSeconds = table["interstitial_cool_down_seconds"].Number(),
            .feedCoolDownSeconds = table["feed_cool_down_seconds"].Number(),
            .bannerCoolDownSeconds = table["banner_cool_down_seconds"].Number(),
            .positions = table["positions"].List(0, ReadPosition),
            .bannedPositions = table["banned_positions"].List(0, ReadNumber)};
}

RewardsConfig ReadRewards(const Setting& table) {
    return {.videoCoins = table["video_coins"].Number(),
            .paidVideosPerDay = table["paid_videos_per_day"].Number(),
            .ringVideosPerDay = table["ring_videos_per_day"].Number(),
            .gameVideosPerDay = table["game_videos_per_day"].Number(),
            .signInCoins = table["sign_in_coins"].List(1, ReadNumber)};
}

PoolConfig ReadPool(const Setting& table) {
    return {.groupCode = table["group_code"].Number(),
            .groupName = table["group_name"].Text(),
            .bigPacketCoins = table["big_packet_coins"].Number(),
            .displayCoins = table["display_coins"].Number(),
            .paidDisplaysPerDay = table["paid_displays_per_day"].Number(),
            .savingCoins = table["saving_coins"].Number()};
}

WithdrawalOption ReadOption(const Setting& entry) {
    return {entry["fen"].Number(1), entry["times_per_day"].Number()};
}

WalletConfig ReadWallet(const Setting& table) {
    return {.leastConversionCoins = table["least_conversion_coins"].Number(),
            .repeatSeconds = table["repeat_seconds"].Number(),
            .reviewSeconds = table["review_seconds"].Number(),
            .options = table["options"].List(0, ReadOption)};
}

TeamLevel ReadLevel(const Setting& entry) {
    return {entry["name"].Text(), entry["friends"].Number(), entry["subsidy_percent"].Number(0, 100)};
}

TeamConfig ReadTeam(const Setting& table) {
    // Team::RankOf subtracts one from the number of levels, so at least one is required.
    return {.qualifyingCoins = table["qualifying_coins"].Number(),
            .rules = table["rules"].Text(),
            .levels = table["levels"].List(1, ReadLevel)};
}

}  // namespace

Config ReadConfig(const std::vector<std::string>& files) {
    if (files.empty()) throw std::runtime_error("the server needs a settings file");
    std::vector<toml::table> parsed;
    // The layers point into this vector. Growing it would move the tables and leave those pointers
    // dangling, so the room is taken beforehand.
    parsed.reserve(files.size());
    std::vector<const toml::node*> layers;
    layers.reserve(files.size());
    for (const std::string& file : files) layers.push_back(&parsed.emplace_back(Parse(file)));

    const Setting root("", layers);
    const Setting server = root["server"];
    // Done before the server's settings are read, and only for this table: other top-level tables
    // may hold names that the first file lacks.
    server.RefuseUnknownNames();
    return {.publicHost = server["public_host"].Text(),
            .mostConnections = server["most_connections"].Number(1, kMostConnections),
            .login = ReadLogin(server["login"]),
            .channel = ReadChannel(server["channel"]),
            .ads = ReadAds(server["ads"], root["cipher"]["ad_revenue_iv"]),
            .rewards = ReadRewards(server["rewards"]),
            .pool = ReadPool(server["pool"]),
            .wallet = ReadWallet(server["wallet"]),
            .team = ReadTeam(server["team"])};
}

}  // namespace lumaloo::server
