#include <gmock/gmock.h>

#include "api_support/scripted_api.hpp"
#include "engine/core/clock.hpp"
#include "net/transport/envelope.hpp"
#include "net/transport/login_token.hpp"
#include "net/transport/query_string.hpp"
#include "net/transport/senders.hpp"
#include "net/transport/signature_key.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using namespace HttpHelper;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Pair;
using testing::StartsWith;

std::string Repeat(std::string_view text, int times) {
    return ReplaceAll(std::string(times, '.'), ".", text);
}

class Transport : public WorldTest {
protected:
    std::string Post(std::string json = "{}") {
        return Await(PostEnvelope({"prv", "userInfo"}, std::move(json)));
    }

    ScriptedApi api;
};

TEST(Pieces, HoldEightyUnitsAndNeverHalfAPair) {
    EXPECT_THAT(SplitStringData(""), ElementsAre());
    EXPECT_THAT(SplitStringData(Repeat("羊", 80)), ElementsAre(Repeat("羊", 80)));
    EXPECT_THAT(SplitStringData(Repeat("a", 81)), ElementsAre(Repeat("a", 80), "a"));
    EXPECT_THAT(SplitStringData(Repeat("a", 79) + "🐑b"), ElementsAre(Repeat("a", 79), "🐑b"));
    EXPECT_THAT(SplitStringData(Repeat("🐑", 41)), ElementsAre(Repeat("🐑", 40), "🐑"));
}

TEST_F(Transport, AnEnvelopeHasItsMembersAndHeadersInOrder) {
    const std::string longest = Repeat("羊", 81);
    api.Reply("answer");
    EXPECT_EQ(Post(longest), "answer");
    const SentRequest& sent = api.sent.at(0);
    EXPECT_EQ(sent.json, longest);
    EXPECT_THAT(*sent.http.body,
                MatchesRegex(R"(\{"data":\["[^"]{344}","[^"]{344}"\],"copies_data":\["[^"]{344}"\],)"
                             R"("signature":"signature-1","timestamp":1772424000\})"));
    EXPECT_THAT(sent.http.headers,
                ElementsAre(Pair("Method", "Post"), Pair("KeepAlive", "false"),
                            Pair("UserAgent", StartsWith("Mozilla/5.0 (")),
                            Pair("ContentType", "application/json;charset=UTF-8"), Pair("token", ""),
                            Pair("Content-Type", "application/json; charset=utf-8")));
    EXPECT_EQ(WriteRecord(AllApiPost_copies_data{"prv", "userInfo"}),
              R"({"controller":"prv","api_name":"userInfo","request":"post"})");
}

TEST_F(Transport, ABadStatusIsAnEmptyReplyAndNoAnswerIsAnError) {
    api.replies = {{404, "a page"}, {ScriptedApi::kNoConnection}};
    EXPECT_EQ(Post(), "");
    EXPECT_TRUE(Logged("请求失败：NotFound"));
    EXPECT_THROW(Post(), HttpError);
}

TEST_F(Transport, AKeyServesFor270Seconds) {
    EXPECT_EQ(Await(GetSignSignature()), "signature-1");
    Clock::Instance().SkipWallClock(270);
    EXPECT_EQ(Await(GetSignTimestamp()), kStartUnixMilliseconds / 1000);
    Clock::Instance().SkipWallClock(1);
    EXPECT_EQ(Await(GetSignSignature()), "signature-2");
}

TEST_F(Transport, AllPiecesUseOneKeyEvenWhenEveryKeyLooksStale) {
    api.keyAgeSeconds = 1000;
    Post(Repeat("a", 400));
    EXPECT_EQ(api.keyFetches.size(), 2u);
    EXPECT_EQ(Json::Parse(*api.sent.at(0).http.body)["signature"].AsText(), "signature-2");
}

TEST_F(Transport, AFailedKeyFetchFailsOneCallAndNoMore) {
    for (const HttpResponse& reply :
         {HttpResponse{500}, {200, "<html>"}, {200, R"({"code":70001,"data":null})"}}) {
        SignatureKeyCache::Instance().record = {};
        api.sent.clear();
        api.keyReplies = {reply};
        EXPECT_THROW(Post(), MissingError) << reply.body;
        Post();
        EXPECT_EQ(api.sent.size(), 1u) << reply.body;
    }
    api.keyReplies = {{200, "<html>"}, {500}};
    EXPECT_FALSE(Await(GetSignaturekey()));
    EXPECT_TRUE(SignatureKeyCache::Instance().record);
    EXPECT_TRUE(Await(GetSignaturekey()));
    EXPECT_FALSE(SignatureKeyCache::Instance().record);
}

TEST_F(Transport, PlainGetsNeverFailAndAskForTheAddressEachTime) {
    LoginToken::Set("secret");
    Post();
    api.device.address = "https://moved.test/api/";
    api.replies = {{200, "body"}, {ScriptedApi::kNoConnection}};
    EXPECT_EQ(Await(DoPostCorvelNoToken("a/b", "c=d")), "body");
    EXPECT_EQ(Await(DoPostCorvelHasToken("a/b")), "");
    Post();

    EXPECT_EQ(api.sent.at(1).http.url, "https://moved.test/api/a/b?c=d");
    EXPECT_EQ(api.sent.at(1).http.body, std::nullopt);
    EXPECT_EQ(api.sent.at(1).Header("token"), std::nullopt);
    EXPECT_EQ(api.sent.at(2).http.url, "https://moved.test/api/a/b");
    EXPECT_EQ(api.sent.at(2).Header("token"), "secret");
    EXPECT_THAT(api.sent.at(3).http.url, StartsWith(ScriptedApi::kAddress));
}

TEST_F(Transport, ARetriedGetGivesUpAfterThreeAttempts) {
    api.replies = {{500}, {ScriptedApi::kNoConnection}, {404}, {200, "too late"}};
    EXPECT_EQ(Await(DoGetByTencent("https://other.test/")), "");
    ASSERT_EQ(api.sent.size(), 3u);
    EXPECT_NEAR(api.sent[2].atSeconds - api.sent[0].atSeconds, 1, 0.1);
}

TEST_F(Transport, AQueryEscapesItsValues) {
    using ObjectExtensions::ToFullQueryString;
    EXPECT_THROW(ToFullQueryString(C_Corvel_Base{}), MissingError);
    SignatureKeyCache::Instance().record =
        ReadRecord<S_GetSignaturekey>(R"({"data":{"public_key":"a+/=\n&羊-._~"}})");
    EXPECT_EQ(ToFullQueryString(C_Corvel_Base{}),
              "PublicKey=a%2B%2F%3D%0A%26%E7%BE%8A-._~&Signature=&SignatureTimestamp=0");
    EXPECT_EQ(ToFullQueryString(Maybe<C_Corvel_Base>()), "");
}

}  // namespace
}  // namespace lumaloo
