#include <filesystem>

#include "engine/crypto/encoding.hpp"
#include "engine/files/files.hpp"
#include "running_server.hpp"

namespace lumaloo::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using FrontDoor = RunningServer;

TEST_F(FrontDoor, GivesOneAnswerToEveryEnvelopeThatItCannotRead) {
    TestPlayer player = Register("a");
    const Json good = player.Envelope("prv/userInfo");
    const auto with = [&](const char* member, const Json& value) {
        Json envelope = good;
        envelope[member] = value;
        return envelope.dump();
    };
    const Json badPadding = Json::array({ToBase64(std::string(256, '\1'))});

    const Json refusal = player.Post("not JSON");
    EXPECT_EQ(refusal["code"], 0);
    for (const std::string& body :
         {std::string(), std::string("[]"), std::string(20'000, '['), with("data", 5),
          with("data", Json::array({5})), with("data", Json::array({"!"})), with("data", badPadding),
          with("copies_data", badPadding), with("data", player.Encipher("well padded")),
          with("copies_data", player.Encipher("[]")),
          with("data", player.Encipher("{}" + std::string(2000, ' ')))}) {
        EXPECT_EQ(player.Post(body), refusal) << body.substr(0, 200);
    }
    EXPECT_EQ(player.Post(good.dump())["code"], 1);
}

TEST_F(FrontDoor, RefusesBadInputAndChangesNothing) {
    TestPlayer player = Register("a");
    office_.Credit(player.id, Purse::Coins, 20'000);
    for (const auto& [route, record] : std::initializer_list<std::pair<const char*, const char*>>{
             {"prv/nothing", "{}"},
             {"PRV/userInfo", "{}"},
             {"prv/coinToBalance", "{}"},
             {"prv/coinToBalance", R"({"coin": [5000]})"},
             {"prv/coinToBalance", R"({"coin": 5000.5})"},
             {"prv/coinToBalance", R"({"coin": -5000})"},
             {"prv/coinToBalance", R"({"coin": 4294972296})"},
             {"prv/coinToBalance", R"({"coin": 18446744073709551615})"},
             {"prv/coinList", R"({"page": 0, "limit": 12})"},
             {"prv/coinList", R"({"page": 1, "limit": 0})"},
             {"prv/dayCount", R"({"key": "paid_videos", "act": "add"})"},
             {"prv/wxAuthLogin", R"({"wxcode": "sim.abc"})"},
             {"Advertising/createAds", R"({"ad_type": "'; DROP TABLE ledger; --", "is_pool": 0})"},
             {"Advertising/addUserCoin", R"({"coin": -5})"}}) {
        EXPECT_EQ(player.CodeOf(route, Json::parse(record)), 0) << route << record;
    }
    EXPECT_EQ(Connect().Post(std::string(3'000'000, ' ')), nullptr);
    EXPECT_EQ(Connect().Get("prv/coinToBalance?coin=5000"), nullptr);
    EXPECT_EQ(Connect().Get(std::string(8000, 'x')), nullptr);
    EXPECT_EQ(player.Data("prv/coinList", {{"page", 1}, {"limit", 12}})["total"], 1);
}

TEST_F(FrontDoor, ChecksSignatureTimestampAndToken) {
    TestPlayer player = Register("a");
    const auto walletByGet = [&] {
        return player.Get("prv/userInfoExtends?Signature=" + player.signature +
                          "&SignatureTimestamp=" + std::to_string(player.timestamp))["code"];
    };
    nowSeconds_ += 300;
    EXPECT_EQ(player.CodeOf("prv/userInfo"), 1);
    EXPECT_EQ(walletByGet(), 1);
    nowSeconds_ += 1;
    EXPECT_EQ(player.CodeOf("prv/userInfo"), 0);
    player.timestamp = nowSeconds_;
    EXPECT_EQ(player.CodeOf("prv/userInfo"), 0);
    EXPECT_EQ(walletByGet(), 0);
    EXPECT_EQ(player.CodeOf("pno/config"), 1);

    Pass(2'000'000 - 302, player);
    EXPECT_EQ(player.CodeOf("prv/userInfo"), 1);
    Pass(1, player);
    for (const std::string& token : {player.token, std::string(), std::string("guess")}) {
        player.token = token;
        EXPECT_EQ(player.CodeOf("prv/userInfo"), 70001);
        EXPECT_EQ(walletByGet(), 70001);
        // The game asks for the channel before it logs in again.
        EXPECT_EQ(player.CodeOf("pno/channel", {{"channel_id", "b01"}, {"current_version", "1.02"}}), 1);
    }
}

TEST_F(FrontDoor, KeepsItsKeysAndNoSecretOfThePlayers) {
    TestPlayer player = Register("the-device-id");
    player.LogIn('1');
    const std::string key = player.NewKey(kVideo), certificate = server_->CertificatePem();
    const std::string envelope = player.Envelope("prv/userInfo").dump();

    // The player's connection is still open, and must hold up neither the stop nor the port.
    ServerOptions options = Options();
    const std::string base = server_->BaseAddress();
    options.listen = base.substr(8, base.rfind("/api/") - 8);
    EXPECT_THAT([&] { Server{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
    server_.emplace(options);
    EXPECT_EQ(server_->CertificatePem(), certificate);
    TestPlayer again = Connect();
    again.token = player.token;
    EXPECT_EQ(again.Post(envelope)["data"]["user_id"], player.id);

    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
        if (file.path().extension() == ".toml") continue;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        const std::string content = ReadFile(file.path()).value();
        for (const std::string& secret :
             {player.token, key, std::string("the-device-id"), std::string(32, '1')}) {
            EXPECT_EQ(content.find(secret), std::string::npos) << file;
        }
    }
}

TEST_F(FrontDoor, NamesTheMistakeInItsSettings) {
    for (const auto& [settings, problem] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\nserver.rewards.video_coin = 1",
              "more.toml:2: there is no setting server.rewards.video_coin"},
             {"server.rewards.video_coins = -1", "video_coins must be a whole number"},
             {"server.channel.login = 1", "login must be true or false"},
             {"server.channel = 1", "server.channel must be a table"},
             {"server.team.levels = []", "a list that is not empty"},
             {"server.wallet.options = [{ fen = 1 }]", "times_per_day is missing"},
             {"[server", "more.toml:1:"}}) {
        EXPECT_THAT([&] { Restart(settings); }, ThrowsMessage<std::runtime_error>(HasSubstr(problem)));
    }
}

TEST_F(FrontDoor, AnswersTheChannelFromItsSettings) {
    folder_.Write("game.apk", std::string(300'000, 'p'));
    Restart("server.channel = { minimum_version = '1.10', maintenance = true, withdrawal = false }");
    TestPlayer client = Connect();
    const auto channel = [&](const char* version) {
        return client.Call("pno/channel", {{"channel_id", "b01"}, {"current_version", version}});
    };
    for (const char* version : {"1.10.0", "1.11", "2"}) EXPECT_EQ(channel(version)["code"], 1) << version;
    Json old = channel("1.9");
    EXPECT_EQ(old["code"], 70002);
    EXPECT_EQ(client.Download(old["data"]["more_detailed_address"]).value_or("").size(), 300'000u);
    EXPECT_EQ(old["data"]["status_switch"], 0);
    EXPECT_EQ(old["data"]["is_tixian_switch"], 0);
    EXPECT_GE(old["data"]["dateadnumber"]["fullscreen"]["ad_duration"], 600);
    EXPECT_EQ(client.Get("account/register?device_id=a")["code"], 0);
}

TEST_F(FrontDoor, ServesPagesToBrowsersButNoApi) {
    Restart("server.channel.service_contact = '<b>'");
    RawClient browser(server_->SiteAddress(), "");
    EXPECT_THAT(browser.Download("/uploads/xieyi/用户协议.html"), Optional(HasSubstr("<h1>用户协议")));
    EXPECT_THAT(browser.Download("/uploads/xieyi/隐私协议.html"), Optional(Not(HasSubstr("<b>"))));
    EXPECT_THAT(browser.Download("/time.asp"), Optional(HasSubstr(";\r\nyear=2031;\r\nmonth=4;")));
    for (const char* path :
         {"/api/pno/getsignaturekey", "/server.db", "/uploads/../request_key.pem", "/invite/<b>"}) {
        EXPECT_EQ(browser.Download(path), std::nullopt) << path;
    }
}

TEST_F(FrontDoor, MakesAnInvitationPictureThatScansToItsPage) {
    TestPlayer player = Register("a");
    const std::string link = player.Data("user/share")["shareUrl"],
                      picture = player.Data("prv/shareData")["qrcode"];
    EXPECT_THAT(picture, StartsWith("https://"));
    const std::string file = folder_.Write("qr.png", player.Download(picture).value());
    ASSERT_EQ(std::system(("zbarimg --quiet --raw --nodbus " + file + " > " + file + ".txt").c_str()), 0);
    EXPECT_EQ(ReadFile(file + ".txt"), link + "\n");
    EXPECT_THAT(RawClient(link, "").Download(link),
                Optional(HasSubstr("invite:" + std::to_string(player.id))));

    const Json config = player.Data("pno/config");
    EXPECT_THAT(player.Download(config["oss"].get<std::string>() + config["service_qr"].get<std::string>()),
                Optional(StartsWith("\x89PNG")));
}

}  // namespace
}  // namespace lumaloo::server
