/*
 * Drives the login screen through its chain of requests and checks what it leaves behind when an
 * answer is broken, the server is closed, a token expires or the phone repeats itself. An
 * interceptor before the HTTP client notes each address and can answer a request by its position
 * in the chain. After a failure the tests look for the right notice and a button that can be
 * pressed again, and often finish with a login that works.
 */
#include <map>

#include <gmock/gmock.h>

#include "device/phone.hpp"
#include "drive/finger.hpp"
#include "engine/core/clock.hpp"
#include "engine/files/preferences.hpp"
#include "engine/http/http_client.hpp"
#include "engine/routines/scheduler.hpp"
#include "foundation/save/local_save.hpp"
#include "game_support/game_test.hpp"
#include "native/bridge/login_state.hpp"
#include "server/back_office.hpp"
#include "shell/dialogs/start_dialogs.hpp"
#include "shell/login/login_chain.hpp"
#include "support/loopback_peer.hpp"

namespace lumaloo {
namespace {

using testing::HasSubstr;

/// The requests of a first login, in their order. The posts are enciphered, so they are known by it.
enum Request {
    // The values count from 0 and are compared with the number of addresses noted so far, so
    // kRegister, 1, is the second request after Intercept. A change in the order of the chain has
    // to be made here too.
    kFirstSignature,
    kRegister,
    kWeChat,
    kSecondSignature,
    kUserInfo,
    kPush,
    kWallet,
    kUserInfoAgain
};

// Takes the body by value, since a coroutine may run on after the caller's text is gone.
Task<HttpResponse> Reply(std::string body) {
    co_return HttpResponse{200, std::move(body)};
}

class LoginTest : public GameTest {
public:
    void Agree() { Play("until tappable Panel/Dialog/Agree\n tap Panel/Dialog/Agree"); }
    void PressAndAuthorise() { Play("tap LoginButton\n wait 0.4\n tap Sheet/Card/Confirm"); }

    /// Notes the addresses from now on, and answers some of the requests in the server's place.
    void Intercept(std::map<size_t, std::string> answers = {}) {
        // Numbering starts over here, so positions count from this call and not from the start of
        // the game.
        urls.clear();
        // The answers are copied into the function, because it stays in place after this call
        // returns.
        HttpClient::Instance().interceptor = [this, answers](HttpRequest request, Task<HttpResponse> send) {
            const auto answer = answers.find(urls.size());
            urls.push_back(request.url);
            // Looked up before the address was added, so the first request has position 0. Where
            // an answer is found, the real send is not awaited.
            return answer == answers.end() ? std::move(send) : Reply(answer->second);
        };
    }
    // Counts since the last Intercept, which clears the list.
    long Registrations() const {
        return std::ranges::count_if(urls,
                                     [](auto& url) { return url.find("account/register") != url.npos; });
    }

    // Checks that the player can try again: the button takes taps, the loading sign is gone and
    // the login does not count as finished. An empty notice demands that no box is open.
    void ExpectReadyWith(const std::string& notice) {
        Play("until tappable LoginButton\n expect hidden Buttons/Loading");
        EXPECT_EQ(driver->State()["box"].AsText(), notice);
        EXPECT_FALSE(LoginState::Instance().isLoginFinished);
    }

    int64_t LogIn() { return Play("login")["user"].AsInteger(); }
    server::BackOffice Office() { return server::BackOffice(dataFolder.Path() + "/server"); }

    std::vector<std::string> urls;
};

TEST_F(LoginTest, EachFailureOfTheChainEndsOnAUsableScreenWithItsNotice) {
    // Each row spoils one request, and those before it reach the real server. The answers range
    // from nothing at all, through text that is no JSON, to codes that the server itself might
    // send.
    const struct {
        Request request;
        std::string answer, notice;
    } cases[] = {
        {kRegister, "", "登陆失败，请联系客服或稍后尝试重新登陆！"},
        {kRegister, "<html>Sign in to the hotel's network</html>",
         "登陆失败，请联系客服或稍后尝试重新登陆！"},
        {kRegister, R"({"code":1})", "登陆失败，请联系客服或稍后尝试重新登陆！"},
        {kRegister, R"({"code":0,"msg":"人满了"})", "人满了，\n请联系客服或稍后尝试重新登陆！"},
        {kWeChat, "", "微信登陆账号异常，请联系客服！"},
        {kWeChat, R"({"code":0})", "微信登陆失败，请重新尝试或联系客服！"},
        {kUserInfo, "", "登陆账号异常，请联系客服！"},
        {kUserInfo, R"({"code":70001})", "登陆信息已过期，请重新登陆！"},
        {kUserInfo, R"({"code":5})", "登陆失败，请重新尝试或联系客服！"},
    };
    Agree();
    // A mark in the local save, to show below that failed logins do not wipe it.
    LocalDataBase::Instance().SetDataNum(DataType::zhuanshi, 77);
    for (const auto& [request, answer, notice] : cases) {
        SCOPED_TRACE(answer);
        Intercept({{request, answer}});
        PressAndAuthorise();
        ExpectReadyWith(notice);
        // The later rows fail after a registration that succeeded, and its token must be gone as
        // well.
        EXPECT_EQ(GameData::GetJwt(), "");
    }

    // A signature that cannot be read is fetched again when it is needed.
    Intercept({{kFirstSignature, "{broken"}});
    const int64_t user = LogIn();
    // At least 77, since the login may add to what is held.
    EXPECT_GE(LocalDataBase::Instance().GetDataNum(DataType::zhuanshi), 77);

    // The restarted game meets the lock at its next login, and the notice names the player for the
    // support staff.
    Office().Lock(user);
    Play("restart\n until visible Toggle1/Mark\n tap LoginButton");
    ExpectReadyWith("UID:" + std::to_string(user) + "，账号异常，请联系客服！");
}

TEST_F(LoginTest, AClosedOrUnreachableServerLeavesTheScreenUsable) {
    const LoopbackPeer silent("");
    const auto outside = [](const std::string& url) {
        // Dropping four letters takes "http" off the peer's address, and the rest follows "https".
        // The short timeout keeps the case without an answer from holding up the test.
        return "[api]\ntimeout_seconds = 0.2\naddress = 'https" + url.substr(4) + "api/'";
    };
    // The unnamed peer in the fourth row is destroyed by the end of this statement, so nothing
    // listens at its address any more. The silent one lives through the loop.
    const std::pair<std::string, std::string> cases[] = {
        {"[server.channel]\nlogin = false", "当前版本无法登陆，请联系客服！"},
        {"[server.channel]\nwechat_login = false", "当前版本无法使用微信登陆，请联系客服！"},
        {"[server.channel]\nmaintenance = true", "版本维护中,请稍后再试！"},
        {outside(LoopbackPeer("").Url()), kNoAnswerNotice},
        {outside(silent.Url()), kNoAnswerNotice},
    };
    Agree();
    for (const auto& [settings, notice] : cases) {
        SCOPED_TRACE(settings);
        Start(settings);
        // The agreement given before the loop is remembered across starts, so its mark appears by
        // itself.
        Play("until visible Toggle1/Mark\n tap LoginButton");
        ExpectReadyWith(notice);
    }
}

TEST_F(LoginTest, AnExpiredTokenLeadsBackToTheLoginAndIntoTheSameAccount) {
    const int64_t user = LogIn();
    Play("level 1");
    Office().ExpireTokens(user);
    // Started without waiting for it; the commands in the next line let it run until the expired
    // token sends the player back.
    Spawn(GameData::SetUserInfosBase());
    ExpectReadyWith("UID:" + std::to_string(user) + "，登陆失败，请联系客服！");

    EXPECT_EQ(LogIn(), user);
    // The level was open when the token expired, and the login screen gives way to it again.
    Play("expect root game\n expect hidden Login");
}

TEST_F(LoginTest, BeingSentBackDuringTheLoadStopsTheChainAndKeepsTheScreen) {
    Agree();
    // Without the advertising kit, the order of the requests is the chain's alone.
    Phone::Instance().Define("com.fernwick.AndroidVantorTools").Constant("InitAdSDK");
    // The last request of the chain is answered as expired, when the loading has already begun.
    Intercept({{kUserInfoAgain, R"({"code":70001})"}});
    PressAndAuthorise();
    // The final wait gives a chain that wrongly ran on the time to replace the login screen.
    Play("until root ui\n wait 1\n tap Panel2/Dialog/Ok\n wait 2\n expect tappable LoginButton");
    EXPECT_FALSE(LoginState::Instance().isLoginFinished);
    // Nothing that is fetched after the failed request may have arrived.
    EXPECT_FALSE(GameData::Instance().groupData);

    LogIn();
    Play("expect tappable Level/1");
}

TEST_F(LoginTest, RepeatedAnswersOfThePhoneStartOneChain) {
    Agree();
    Intercept();
    PressAndAuthorise();
    for (const char* code : {"2", "4", "2", "x", ""}) {
        // This code belongs to another account, so the chain must not take it up once it is
        // running.
        JavaMessages::Instance().Send("Login", "AndroidCallVantorCallBackByWXLogin", "sim.other");
        JavaMessages::Instance().Send("Login", "AndroidCallVantorCallBack", code);
        // Five rounds of 0.04 seconds keep the repeated messages close behind the first answer.
        Play("wait 0.04\n expect hidden Sheet\n expect hidden LoginButton");
    }
    LogIn();
    // One registration in all, although LogIn was called after the button had been pressed.
    EXPECT_EQ(Registrations(), 1);
}

TEST_F(LoginTest, ASilentPhoneFallsBackOnAStoredIdentifier) {
    Start();
    JavaClass& tools = Phone::Instance().Define("com.fernwick.AndroidVantorTools");
    tools.Constant("GetOAID");
    tools.Constant("GetOAIDByOwn");
    // The identifier comes from the preferences. In the clipboard's text the inviter ends at the
    // second colon, so 42 is sent.
    Play("pref deviceUniqueIdentifier kept-id\n clipboard invite:42:7");
    Intercept();
    LogIn();
    EXPECT_THAT(urls, testing::Contains(HasSubstr("user_invite=42&device_id=kept-id&device_type=android")));
    // The identifier that was used is also handed back to the phone.
    EXPECT_EQ(tools.FieldNamed("oaidOwn").Text(), "kept-id");
}

TEST_F(LoginTest, InsistedPermissionsMustBeGrantedOnce) {
    Start("[server.channel]\ninsist_on_permissions = true");
    Agree();
    Play("tap LoginButton\n wait 0.4\n expect text Card/Title 权限申请\n tap Sheet/Card/Cancel");
    // Refusing is the player's choice, so the screen is ready again without a notice.
    ExpectReadyWith("");
    LogIn();
    // After the restart no sheet is confirmed, so the permission must have been kept.
    Play("restart\n until visible Toggle1/Mark\n tap LoginButton\n until root ui");
}

TEST_F(LoginTest, TheEditorRegistersOrUsesItsTokenAndOtherPlatformsWait) {
    Start("[platform]\ncase = 'editor'");
    const int64_t user = LogIn();
    const std::string token = GameData::GetJwt();
    // The token was copied first, because the next start gets it from the settings and not from
    // the store.
    GameData::DeleteJwt();

    Start("[platform]\ncase = 'editor'\n[editor]\nlogin_token = '" + token + "'");
    Intercept();
    EXPECT_EQ(LogIn(), user);
    // With a token in the settings the same player is logged in without registering.
    EXPECT_EQ(Registrations(), 0);
    EXPECT_TRUE(GameData::Instance().result_AdPos);

    Start("[platform]\ncase = 'other'");
    // The chain neither fails nor goes on here, so the loading sign stays.
    Play("until visible Toggle1/Mark\n tap LoginButton\n wait 1\n expect visible Buttons/Loading");
}

TEST_F(LoginTest, TheServerIsAskedAboutPayoutsAtMostOnceInTwentyMinutes) {
    LogIn();
    EXPECT_TRUE(GameData::Instance().shareImg && GameData::Instance().kfImg);
    HttpClient::Instance().interceptor = [](HttpRequest, Task<HttpResponse>) {
        return Reply(R"({"code":1})");
    };
    const auto remindsAfter = [&](int64_t seconds) {
        // The question comes a second and a half from now.
        const int64_t askedAt = (Clock::Instance().UnixMilliseconds() + 1510) / 1000;
        // The 1510 milliseconds are the delay and a small margin, cut to whole seconds. Storing
        // that moment less 1200 makes the last question exactly 20 minutes old when the next is
        // due.
        Preferences::Instance().SetString("CvGameTiShiTiXian", std::to_string(askedAt - seconds));
        DailogPanel::Instance().ShowTiShi();
        Play("wait 2");
        return CanTap("Panel3/Dialog/Ok");
    };
    // At 1200 seconds it is still too early; 1201 is the first that counts.
    EXPECT_FALSE(remindsAfter(1200));
    EXPECT_TRUE(remindsAfter(1201));
    Play("tap Panel3/Dialog/Ok\n expect hidden Panel3");
}

TEST(Invitation, OnlyAPositiveNumberAfterThePrefixCounts) {
    EXPECT_EQ(InviterIn("invite:42"), "42");
    EXPECT_EQ(InviterIn("invite:12:34"), "12");
    // The prefix is case-sensitive and must open the text, so a leading space spoils it. Zero,
    // negative numbers and words give empty text, which is also what a player without an inviter
    // sends.
    for (const char* text : {"", "invite:", "invite:0", "invite:-3", "invite:abc", "Invite:42", " invite:42"})
        EXPECT_EQ(InviterIn(text), "") << text;
}

}  // namespace
}  // namespace lumaloo
