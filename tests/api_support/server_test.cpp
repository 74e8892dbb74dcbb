/*
 * Runs a real server beside the game's world and points the game's HTTP client at it. Construction
 * registers the components and starts a server with the plain settings; a test may then start
 * another with its own. A login goes through the game's own request helpers, so it leaves its
 * token in GameData.
 */
#include "api_support/server_test.hpp"

#include "api/calls/account.hpp"
#include "api/game_data.hpp"
#include "api/requests/account.hpp"
#include "engine/core/clock.hpp"
#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "foundation/components.hpp"
#include "net/transport/query_string.hpp"
#include "net/transport/senders.hpp"

namespace lumaloo {

ServerTest::ServerTest() {
    // Some routines show notices.
    RegisterFoundationComponents();
    StartServer();
}

void ServerTest::StartServer(const std::string& settings) {
    const auto& wallClock = Clock::Instance().WallClock();
    std::vector<std::string> settingsFiles = Settings::Instance().Files();
    settingsFiles.push_back(serverFolder.Write("test.toml", settings));
    // Assignment alone would build the new server before it destroyed the old one, and for a while
    // both would have the same data folder.
    server.reset();
    server = std::make_unique<server::Server>(
        server::ServerOptions{.dataDir = serverFolder.Path(),
                              .settingsFiles = settingsFiles,
                              .wallClock = wallClock,
                              .reportProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }});
    // The office opens the folder that the server writes to and has the same clock.
    office = std::make_unique<server::BackOffice>(serverFolder.Path(), wallClock);
    device.emplace(server->BaseAddress());
    HttpClient::Instance().TrustCertificate(ReplaceAll(server->BaseAddress(), "/api/", ""),
                                            server->CertificatePem());
}

server::PlayerId ServerTest::LogIn(const std::string& name, server::PlayerId inviter) {
    // Set before the query is built, which reads it back. The same name gives the same device
    // again.
    device->id = "device-of-" + name;
    // An inviter of 0 stands for none and is sent as empty text, not as "0".
    const C_Register query{.user_invite = inviter == 0 ? "" : std::to_string(inviter),
                           .device_id = device->id,
                           .device_type = DevicePlatform()};
    const std::string reply = Await(
        HttpHelper::DoPostCorvelNoToken("account/register", ObjectExtensions::ToFullQueryString(query)));
    // Registration goes out without a token. Its reply brings the one that has to be stored before
    // the two requests below.
    GameData::SetJwt(ReadRecord<S_Rigster>(reply)->data->token);
    Await(HttpHelper::GetWXLogin(WeChatCode(name)));
    return Await(HttpHelper::GetUserInfo())->data->user_id;
}

std::string ServerTest::WeChatCode(const std::string& name) {
    // The code depends on the name alone, so a second login by that name sends the same code. For
    // "lamb" it is "sim.", 64 hex digits and ".lamb".
    return "sim." + ToLowerHex(Sha256(name)) + "." + name;
}

}  // namespace lumaloo
