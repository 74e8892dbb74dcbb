/*
 * Plays the update dialog from the offer to the install button, after a minimum version of 9.0 has
 * brought it up at the start. A finished package lies in the data folder as game.apk, with the
 * address it came from beside it in game.apk.source. The tests check when that package is kept,
 * used again or left untouched.
 */
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/routines/wait.hpp"
#include "game_support/game_test.hpp"
#include "shell/update/update_panel.hpp"
#include "support/loopback_peer.hpp"

namespace lumaloo {
namespace {

class UpdateTest : public GameTest {
public:
    void SetUp() override {
        Start("[server.channel]\nminimum_version = '9.0'");
        Play("until tappable Select/Dialog/Confirm");
    }

    void Fetch(std::string url) {
        UpdatePanel::Instance().ShowSelect(std::move(url));
        Play("tap Select/Dialog/Confirm");
    }
    void ExpectFailure() {
        Play("until visible GoonBtn\n expect hidden InstallBtn\n expect text Thumb/Label ~下载失败");
    }
    std::optional<std::string> Package() const { return ReadFile(dataFolder.Path() + "/game.apk"); }
};

// Reports 4525 of 10000 bytes on every frame and never returns. The calls keep coming but the
// amount stands still at 45.25%, shown as 45.3%.
Task<HttpResponse> Trickle(HttpRequest request) {
    for (;; co_await NextFrame()) request.onProgress(4525, 10000);
}

TEST_F(UpdateTest, APackageIsKeptOnlyWhenWholeAndOnlyForItsAddress) {
    Play("tap Select/Dialog/Confirm");
    ExpectFailure();
    EXPECT_FALSE(Package());

    dataFolder.Write("server/game.apk", "version nine");
    Play("tap GoonBtn\n until visible InstallBtn\n expect text Thumb/Label 100%");
    EXPECT_EQ(Package(), "version nine");
    Play("tap InstallBtn\n wait 0.4\n expect text Card/Title 模拟安装\n tap Sheet/Card/Confirm");

    // The same address again needs no request, because the package already kept is offered.
    Fetch(ReadFile(dataFolder.Path() + "/game.apk.source").value());
    EXPECT_EQ(HttpClient::Instance().InFlight(), 0u);
    Play("expect visible InstallBtn");

    // This peer stands ready to answer 200, yet it must not even be asked, and the earlier package
    // has to survive.
    const LoopbackPeer plain(LoopbackPeer::Answer(200, "forged"));
    Fetch(plain.Url() + "game.apk");
    ExpectFailure();
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_EQ(Package(), "version nine");
    Play("tap CancelBtn\n expect quit true");
}

TEST_F(UpdateTest, ADownloadThatStandsStillFails) {
    HttpClient::Instance().interceptor = [](HttpRequest request, Task<HttpResponse>) {
        return Trickle(std::move(request));
    };
    Play("tap Select/Dialog/Confirm\n wait 1\n expect text Thumb/Label 45.3%");
    ExpectFailure();
}

}  // namespace
}  // namespace lumaloo
