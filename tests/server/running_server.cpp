/*
 * Runs a server over a temporary folder with a clock set by the test, and gives tests a client for
 * its requests. The server and office_ share the folder and read the same clock, so what one
 * writes the other can see. Connect fetches a signature before anything else is sent, and Register
 * builds on it. LogIn then replaces the player's token and id with those of the account.
 */
#include "running_server.hpp"

#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"

namespace lumaloo::server {
namespace {

// Has to equal cipher.ad_revenue_iv in the settings below, because ClaimOf encrypts with it what
// the server decrypts.
constexpr const char* kRevenueIv = "0123456789abcdef";
constexpr const char* kRoundAmounts = R"toml(
cipher.ad_revenue_iv = "0123456789abcdef"
[server]
login = { token_life_seconds = 2000000, signature_life_seconds = 300 }
rewards = { video_coins = 1500, paid_videos_per_day = 8, ring_videos_per_day = 2, sign_in_coins = [100, 200, 300] }
pool = { group_code = 7, display_coins = 50, paid_displays_per_day = 2, saving_coins = 400 }
wallet.options = [{ fen = 30, times_per_day = 2 }, { fen = 1000, times_per_day = 1000 }]
team.levels = [{ name = "one", friends = 0, subsidy_percent = 10 }, { name = "two", friends = 2, subsidy_percent = 20 }]
)toml";

}  // namespace

std::string WeChatCode(char digit) {
    return "sim." + std::string(32, digit) + ".羊" + digit;
}

Json TestPlayer::Data(const std::string& route, const Json& record) {
    Json answer = Call(route, record);
    // A failed expectation does not stop the test; it names the route and the whole answer, and
    // the data is returned regardless.
    EXPECT_EQ(answer["code"], 1) << route << " answered " << answer.dump();
    return answer["data"];
}

int TestPlayer::CodeOf(const std::string& route, const Json& record) {
    return Call(route, record).at("code");
}

void TestPlayer::LogIn(char wechatDigit) {
    const Json user = Data("prv/wxAuthLogin", {{"wxcode", WeChatCode(wechatDigit)}});
    token = user.at("token");
    id = user.at("user_id");
}

std::string TestPlayer::NewKey(const char* kind) {
    return Data("Advertising/createAds",
                {{"ad_type", kind}, {"is_pool", kind == std::string(kVideo) ? 0 : 1}});
}

Json TestPlayer::ClaimOf(const std::string& key, bool watched) {
    return {{"sign", key},
            {"ecpm", ToBase64(AesEncrypt(key, kRevenueIv, "12.5"))},
            {"is_award", int{watched}},
            {"position_coding", 111},
            {"ad_platform", "house"},
            {"slot_id", "1"}};
}

Json TestPlayer::WatchVideo() {
    return Call("advertising/getCoinByTransID", ClaimOf(NewKey(kVideo)));
}

Json TestPlayer::Withdrawal(const std::string& yuan) const {
    return {{"money", yuan}, {"Signature", signature}, {"SignatureTimestamp", timestamp}};
}

RunningServer::RunningServer() : office_(folder_.Path(), [this] { return nowSeconds_ * 1000; }) {
    Restart();
}

ServerOptions RunningServer::Options(const std::string& settings) {
    // Later files override earlier ones, so a test's own settings win over the round amounts.
    return {.dataDir = folder_.Path(),
            .settingsFiles = {PACKAGED_SETTINGS, folder_.Write("settings.toml", kRoundAmounts),
                              folder_.Write("more.toml", settings)},
            .wallClock = [this] { return nowSeconds_ * 1000; },
            .reportProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }};
}

void RunningServer::Restart(const std::string& settings) {
    // The old server is destroyed before the new one is built over the same folder, so accounts
    // and balances survive.
    server_.emplace(Options(settings));
}

TestPlayer RunningServer::Connect() {
    TestPlayer player(server_->BaseAddress(), certificate_);
    player.FetchKey();
    return player;
}

TestPlayer RunningServer::Register(const std::string& device, PlayerId inviter) {
    TestPlayer player = Connect();
    player.id = player.Register(device, inviter == 0 ? "" : std::to_string(inviter)).at("id");
    return player;
}

void RunningServer::Pass(int64_t seconds, TestPlayer& player) {
    // The clock moves first. A signature lives 300 seconds, so one fetched before a longer jump
    // would have expired.
    nowSeconds_ += seconds;
    player.FetchKey();
}

}  // namespace lumaloo::server
