// What the routines make of the answers that they get.
#include <gmock/gmock.h>

#include "api/calls/account.hpp"
#include "api/calls/ads.hpp"
#include "api/calls/config.hpp"
#include "api/calls/withdrawal.hpp"
#include "api/game_data.hpp"
#include "api_support/scripted_api.hpp"
#include "engine/http/http_client.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using namespace HttpHelper;
using testing::ElementsAre;

// Each test queues the server's replies, runs a routine to its end and looks at the result, at the
// stored game data and at the notice. A routine that is awaited without a queued reply stands for
// a server that does not answer.
class Answers : public WorldTest {
protected:
    template <class T>
    T Given(std::string reply, Task<T> call) {
        // The task was made before this line, since arguments are evaluated first, so the reply
        // must not be needed before Await.
        api.Reply(std::move(reply));
        return Await(std::move(call));
    }

    /// The notice that has been shown since the last look.
    static std::string TakeNotice() {
        const std::string notice = BoxManager::Instance().OpenText();
        // The box is closed after reading, so that a later look does not find the same notice
        // again.
        BoxManager::Instance().RemoveMessageboxDirectly();
        return notice;
    }

    ScriptedApi api;
    GameData& stored = GameData::Instance();
};

// The user_id comes as text and is read as a number, and a null coin or an empty list does not
// spoil the answer.
TEST_F(Answers, ANewTokenIsStoredAndGetsItsOwnKey) {
    const std::string answer = R"({"code":1,"data":{"token":"fresh","user_id":"42","coin":null,"extra":[]}})";
    GameData::SetJwt("old");
    EXPECT_EQ(Given(answer, GetUserInfo())->data->user_id, 42);
    // The key has to be fetched with the new token, not with the one that the request was sent
    // with.
    EXPECT_EQ(api.keyFetches.back().Header("token"), "fresh");
    EXPECT_EQ(stored.s_signaturekey->data->signature, "signature-2");

    Given(answer, GetUserInfo());
    // The same token has now come twice, and there are still two key fetches in all.
    EXPECT_EQ(api.keyFetches.size(), 2u);
    // A success without data gives null and leaves the stored token alone.
    EXPECT_FALSE(Given(R"({"code":1})", GetUserInfo()));
    EXPECT_EQ(GameData::GetJwt(), "fresh");
    // Neither the token nor a signature may appear in the log.
    EXPECT_FALSE(Logged("fresh") || Logged("signature-"));
}

TEST_F(Answers, ARefusedLoginLosesTheTokenButASilentServerDoesNot) {
    GameData::SetJwt("old");
    // No reply is queued for these two calls, so both give null and the token has to survive.
    EXPECT_FALSE(Await(GetUserInfo()));
    EXPECT_FALSE(Await(GetWXLogin("wx")));
    EXPECT_EQ(GameData::GetJwt(), "old");

    // An expired login is still returned to the caller, although its data is an empty list, but it
    // clears the token and stores no login.
    EXPECT_EQ(Given(R"({"code":70001,"data":[]})", GetUserInfo())->code, kAnswerLoginExpired);
    EXPECT_EQ(GameData::GetJwt(), "");
    EXPECT_FALSE(stored.s_AutoLogin);

    GameData::SetJwt("old");
    Given(R"({"code":0,"msg":"no"})", GetWXLogin("wx"));
    EXPECT_EQ(GameData::GetJwt(), "");
    // A refused GetWXLogin clears the token too, yet its answer is stored, so that the message can
    // be read.
    EXPECT_EQ(stored.s_AutoLogin->msg, "no");
}

TEST_F(Answers, AnAccountOutOfOrderSendsThePlayerBackWithANotice) {
    // Pairs of a reply and the notice that it must cause, where an empty notice means that the
    // player stays. The order matters: the third reply has no data, and its UID of 7 comes from
    // the login that the second one stored. The first has no login to take a UID from.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"code":70001})", "UID:，登陆失败，请联系客服！"},
        {R"({"code":1,"data":{"token":"t","user_id":7,"status":"normal"}})", ""},
        {R"({"code":0,"data":null})", "UID:7，登陆失败，请联系客服！"},
        {R"({"code":0,"data":{"user_id":8}})", "UID:8，登陆失败，请联系客服！"},
        {R"({"code":1,"data":{"token":"t","user_id":9,"status":"hidden"}})", "UID:9，账号异常，请联系客服！"},
        {"", "账号异常，请联系客服！"},
    };
    bool sentBack = false;
    stored.onLoginLost.Connect([&] { sentBack = true; });
    for (const auto& [reply, expected] : cases) {
        SCOPED_TRACE(reply);
        GameData::SetJwt("t");
        Given(reply, GameData::SetUserInfosBase());
        EXPECT_EQ(TakeNotice(), expected);
        // The exchange also clears the flag for the next case.
        EXPECT_EQ(std::exchange(sentBack, false), !expected.empty());
        // Notice, signal and lost token have to go together: a case shows all three or none.
        EXPECT_EQ(GameData::GetJwt().empty(), !expected.empty());
    }
}

TEST_F(Answers, ASuccessWithoutItsRecordLeavesTheLoginAsItWas) {
    GameData::SetJwt("t");
    Given(R"({"code":1,"data":{"token":"t","user_id":7,"status":"normal","coin":5}})", GetUserInfo());
    // Neither an answer without a user_id nor one with null data may replace the stored login of
    // user 7.
    api.Reply(R"({"code":1,"data":{"coin":5}})");
    Given(R"({"code":1,"data":null})", GameData::SetUserInfos());
    EXPECT_EQ(stored.s_AutoLogin->data->user_id, 7);
    EXPECT_EQ(TakeNotice(), "账号异常，请联系客服！");
}

TEST_F(Answers, AnAnswerThatComesAfterANewLoginChangesNothing) {
    // The request leaves with the old token, and a new login takes its place before the answer comes.
    const auto scripted = HttpClient::Instance().interceptor;
    // Holds a copy of the scripted interceptor, because this one takes its place and still has to
    // pass requests on to it.
    HttpClient::Instance().interceptor = [scripted](HttpRequest request, Task<HttpResponse> send) {
        // The token changes before the request is passed on, and so before its answer can be
        // handled.
        if (request.body) GameData::SetJwt("new");
        return scripted(std::move(request), std::move(send));
    };
    // An expired login, silence, a good login and a hidden account. For a current login each would
    // change the token, the stored login or the notice, and here none may.
    const std::string replies[] = {R"({"code":70001})", "",
                                   R"({"code":1,"data":{"token":"old","user_id":7,"status":"normal"}})",
                                   R"({"code":1,"data":{"token":"old","user_id":7,"status":"hidden"}})"};
    bool sentBack = false;
    stored.onLoginLost.Connect([&] { sentBack = true; });
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        GameData::SetJwt("old");
        Given(reply, GameData::SetUserInfosBase());
        EXPECT_EQ(GameData::GetJwt(), "new");
        EXPECT_FALSE(stored.s_AutoLogin);
        EXPECT_EQ(TakeNotice(), "");
        EXPECT_FALSE(sentBack);
    }
}

TEST_F(Answers, OnlyAnOpenChannelIsStored) {
    // Refusals and the notice that each must cause. Without data the server's own message is
    // shown, and with data the fixed maintenance text takes its place. The codes 70001 and 70002
    // show nothing.
    const std::pair<std::string, std::string> closed[] = {
        {R"({"code":0,"msg":"why"})", "why"},
        {R"({"code":0,"msg":"why","data":{}})", "版本维护中,请稍后再试！"},
        {R"({"code":1,"data":{"status_switch":0}})", "版本维护中,请稍后再试！"},
        {R"({"code":1})", ""},
        {R"({"code":70001,"msg":"why"})", ""},
        {R"({"code":70002})", ""},
        {R"({"code":70002,"data":{"more_detailed_address":"https://new"}})", ""},
    };
    std::vector<std::string> updates;
    stored.onUpdateRequired.Connect([&](std::string address) { updates.push_back(std::move(address)); });
    // An open channel is stored first, so that the end of the test can tell whether a refusal
    // replaced it. The switch comes as text and service_qq as a number, and both are understood.
    EXPECT_TRUE(Given(R"({"code":1,"data":{"status_switch":"1","service_qq":12345}})", GetChannelInfo()));
    for (const auto& [reply, expected] : closed) {
        EXPECT_FALSE(Given(reply, GetChannelInfo())) << reply;
        EXPECT_EQ(TakeNotice(), expected) << reply;
    }
    // Two replies had the code 70002, but only the one with an address raises the signal.
    EXPECT_THAT(updates, ElementsAre("https://new"));
    EXPECT_EQ(stored.chanelInfo->service_qq, "12345");
}

TEST_F(Answers, TheConfigurationIsAskedForUntilItHasCome) {
    // Asked three times: the first call gets no answer, the second gets one, and the third sends
    // nothing, which leaves two requests.
    Await(GameData::GetKeFuUrl());
    Given(R"({"code":0,"data":{"oss":"https://a","service_qr":"/b","announcement":"hi"}})",
          GameData::GetKeFuUrl());
    Await(GameData::GetKeFuUrl());
    EXPECT_EQ(api.sent.size(), 2u);
    // The address is oss followed by service_qr, and it is taken although the code is 0.
    EXPECT_EQ(stored.kfUrl, "https://a/b");
    EXPECT_EQ(stored.announcement, "hi");
    // The answer names no loop time, so 30 stands.
    EXPECT_EQ(stored.InterstitialFullAd_Loop_Time, 30);
}

TEST_F(Answers, AnUpgradeIsAnnouncedUnlessRefused) {
    // The refusal names an upgrade as well, so the code has to decide, not the data.
    EXPECT_EQ(Given(R"({"code":0,"msg":"no","data":{"upgrade":"gold"}})", SetUpgrade()), "");
    EXPECT_EQ(TakeNotice(), "");
    EXPECT_EQ(Given(R"({"code":1,"msg":"well done","data":{"upgrade":"gold"}})", SetUpgrade()), "gold");
    EXPECT_EQ(TakeNotice(), "well done");
}

TEST_F(Answers, BillsComeInAnyShape) {
    // The bills come as one object, a list, null, a text, a number or not at all. A single object
    // counts as a list of one, a bill without an id gets -1, and what holds no bills gives an
    // empty list. No order is dropped: six go in and six come out.
    const auto orders = Given(R"({"data":{"data":[{"transferbills":{"id":1}},{"transferbills":[{"id":2},{}]},
        {"transferbills":null},{"transferbills":"none"},{"transferbills":0},{}]}})",
                              GetTransferlist());
    std::vector<std::vector<int>> ids;
    for (const Transaction& order : orders->data->data) {
        ids.emplace_back();
        for (const TransferBill& bill : order.transferbills) ids.back().push_back(bill.id);
    }
    EXPECT_EQ(ids, (std::vector<std::vector<int>>{{1}, {2, -1}, {}, {}, {}, {}}));
}

TEST_F(Answers, AWithdrawalOfAnUnknownOptionIsNeverSent) {
    // One option is stored, so 0 is the only valid index. The calls try one past the end and one
    // before the start.
    Given(R"({"code":1,"data":{"data":[{"money":"0.30"}]}})", GetTixianConfigList());
    EXPECT_FALSE(Await(WeiXinTiXianEncry(1)));
    EXPECT_FALSE(Await(WeiXinTiXianEncry(-1)));
    // The one request is the one that fetched the options.
    EXPECT_EQ(api.sent.size(), 1u);
}

TEST_F(Answers, AUnitIdComesFromTheStoredPositions) {
    const std::string on = R"({"code":1,"data":{"ad_id":1,"coding":"101","is_switch":1}})";
    // Nothing is stored yet, so there is no unit id to give, although the answer has an ad_id of
    // its own.
    EXPECT_EQ(Given(on, GetAdpositionSigle(101)), "");
    EXPECT_TRUE(
        Given(R"({"data":[{"ad_id":5,"coding":102},{"ad_id":945,"coding":101},{"ad_id":6,"coding":101}]})",
              GetAdposition()));
    // The first stored position with the coding 101 counts: 945, not the later 6 and not the 1 of
    // the answer.
    EXPECT_EQ(Given(on, GetAdpositionSigle(101)), "945");
    EXPECT_EQ(Given(R"({"code":1,"data":{"coding":"101","is_switch":0}})", GetAdpositionSigle(101)), "");
    EXPECT_EQ(Given(R"({"code":0,"data":{"coding":"101","is_switch":1}})", GetAdpositionSigle(101)), "");
    // A list that fails to come also clears the stored one.
    EXPECT_FALSE(Await(GetAdposition()));
    EXPECT_FALSE(stored.result_AdPos);
}

TEST_F(Answers, BansAndRefusalsOfAdvertisementsAreExplained) {
    // Tags are matched whether they come as text or as a number.
    const std::string bans = R"({"data":[{"tags":"124"},{"tags":104}]})";
    // Without an answer the player is held back too, with a general text. An empty text, as for
    // 130 below, means no ban.
    EXPECT_EQ(Await(SelectAdControl("124")), "当前无法观看广告");
    EXPECT_EQ(Given(bans, SelectAdControl("124")), "禁看广告");
    EXPECT_EQ(Given(bans, SelectAdControl("104")), "禁看插屏广告");
    EXPECT_EQ(Given(bans, SelectAdControl("130")), "");

    const auto refusal = Given(R"({"code":70001,"msg":"expired","data":{"a":1}})", GetCreateAds("kind", 0));
    // The code and the message pass through, while data that is an object becomes an empty text.
    EXPECT_EQ(std::tie(refusal->code, refusal->msg, refusal->data), std::tuple(70001, "expired", ""));
}

TEST_F(Answers, AClaimIsSentAgainOnceAfterASecond) {
    WatchedVideo video{.key = "0123456789abcdef", .ecpm = "1", .posCode = "111"};
    // The first attempt fails with status 500 and the second brings the coins.
    api.replies = {{500}, {200, R"({"code":1,"data":50})"}};
    EXPECT_EQ(Await(HttpHelper::GetCoinByTransID(video))->data, 50);
    EXPECT_NEAR(api.sent.at(1).atSeconds - api.sent.at(0).atSeconds, 1, 0.1);

    // Counts the requests that one claim sends for the given replies, starting from an empty list.
    const auto postsOf = [&](std::deque<HttpResponse> replies) {
        api.sent.clear();
        api.replies = std::move(replies);
        Await(HttpHelper::GetCoinByTransID(video));
        return api.sent.size();
    };
    // A second failure ends it, with no third attempt.
    EXPECT_EQ(postsOf({{500}, {ScriptedApi::kNoConnection}}), 2u);
    // A refusal is an answer, so it is not asked for again.
    EXPECT_EQ(postsOf({{200, R"({"code":0})"}}), 1u);
    video.errcode = "none";
    // With this errcode the claim is not sent at all.
    EXPECT_EQ(postsOf({}), 0u);
}

TEST_F(Answers, ATimeStampIsWrittenInLocalTime) {
    // The stamp is 04:00:07 in UTC, so the local day may be the one before, and hours and minutes
    // are left open. The seconds are the same in any zone that is whole minutes away.
    EXPECT_THAT(GameData::GetTimeByStamp("1772424007"), testing::MatchesRegex("2026-03-0[12] :..:..:07"));
    EXPECT_ANY_THROW(GameData::GetTimeByStamp("soon"));
    // A number too large for a calendar date has to throw, just as a text that is no number does.
    EXPECT_ANY_THROW(GameData::GetTimeByStamp(INT64_MAX));
}

}  // namespace
}  // namespace lumaloo
