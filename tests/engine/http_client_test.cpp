/*
 * Sends real requests to small servers on the same machine and checks both sides: the answer the
 * client returns and the requests the peer has recorded. An HTTP status of any kind comes back as
 * a response, while a failed or refused exchange throws HttpError.
 */
#include "engine/http/http_client.hpp"

#include <gmock/gmock.h>

#include "support/loopback_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct Http : WorldTest {
    HttpResponse Send(HttpRequest request) { return Await(HttpClient::Instance().Send(std::move(request))); }
};

TEST_F(Http, APostCarriesItsHeadersAndBytesAndAnyStatusIsAnAnswer) {
    // The explicit length keeps the zero byte, so the body shows that neither direction treats it
    // as text with an end mark.
    const std::string bytes("a\0b", 3);
    const LoopbackPeer peer(LoopbackPeer::Answer(404, bytes));
    std::pair<size_t, size_t> progress;
    const HttpResponse response =
        Send({.url = peer.Url() + "path?x=1",
              .body = bytes,
              .headers = {{"token", "abc"}, {"channel", ""}},
              .onProgress = [&](size_t got, size_t all) { progress = {got, all}; }});
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, bytes);
    EXPECT_THAT(progress, testing::Pair(3, 3));
    EXPECT_THAT(peer.Requests(),
                ElementsAre(AllOf(StartsWith("POST /path?x=1 "), HasSubstr("\r\ntoken: abc\r\n"),
                                  HasSubstr("\r\nchannel:\r\n"), EndsWith(bytes))));
}

TEST_F(Http, RedirectsAreFollowedOnlyOnRequest) {
    // The target comes first, because its address goes into the answer of the other peer.
    const LoopbackPeer target(LoopbackPeer::Answer(200, "here"));
    const LoopbackPeer peer(LoopbackPeer::Answer(302, "", "Location: " + target.Url() + "\r\n"));
    EXPECT_EQ(Send({.url = peer.Url()}).status, 302);
    EXPECT_EQ(Send({.url = peer.Url(), .followRedirects = true}).body, "here");
    // One request in all: the first Send stopped at the 302 without calling on the target.
    EXPECT_THAT(target.Requests(), ElementsAre(StartsWith("GET / ")));
}

TEST_F(Http, NoUsableAnswerIsAnError) {
    const std::string answer = LoopbackPeer::Answer(200, "0123456789");
    const LoopbackPeer whole(answer), cutShort(answer.substr(0, answer.size() - 1)), silent("");
    // The temporary peer is gone after this statement, which leaves an address where nobody
    // listens.
    const std::string closedPort = LoopbackPeer(answer).Url();
    const std::pair<std::string_view, HttpRequest> cases[] = {
        {"refused", {.url = closedPort}},
        {"cut short", {.url = cutShort.Url()}},
        {"silent", {.url = silent.Url(), .timeoutSeconds = 0.05}},
        {"too long", {.url = whole.Url(), .maxAnswerBytes = 9}},
        {"not https", {.url = whole.Url(), .httpsOnly = true}},
        {"a local file", {.url = "file://" + dataFolder.Write("secret.txt", "secret")}},
        {"a smuggled header", {.url = whole.Url(), .headers = {{"token", "a\r\nadmin: 1"}}}},
    };
    for (const auto& [what, request] : cases) {
        EXPECT_THROW(Send(request), HttpError) << what;
        // The awaited and the blocking way must fail alike, so each request is sent through both.
        EXPECT_THROW(HttpClient::Instance().SendBlocking(request), HttpError) << what;
    }
    // Failed requests must not stay behind in the count.
    EXPECT_EQ(HttpClient::Instance().InFlight(), 0u);
}

TEST_F(Http, ARequestRunsToItsEndAfterItsTaskIsStopped) {
    const LoopbackPeer peer(LoopbackPeer::Answer(200, "paid"));
    // Stopping the task ends the waiting and the callbacks, not the transfer. A callback after
    // this could touch things that no longer exist, so any call fails the test.
    Spawn(HttpClient::Instance().Send({.url = peer.Url(), .onProgress = [](size_t, size_t) { FAIL(); }}))
        .Stop();
    Step(2);
    EXPECT_EQ(peer.Requests().size(), 1u);
}

}  // namespace
}  // namespace lumaloo
