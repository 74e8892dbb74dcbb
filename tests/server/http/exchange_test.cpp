/*
 * Puts two HEAD requests and one GET with a Range through an Exchange whose handler gives the same
 * 300-byte body each time, and checks that each answer is a plain 200 that says nothing of ranges.
 */
#include "server/http/exchange.hpp"

#include <gmock/gmock.h>

namespace lumaloo::server {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(Exchange, OffersNoByteRangesAndAnswersARangeWithTheWholeBody) {
    int answered = 0;
    const Exchange exchange(
        [&answered](const HttpCall&) {
            ++answered;
            return HttpReply{.body = std::string(300, 'b')};
        },
        1024, 60s);
    // What the exchange reads of its own as it starts reaches no handler.
    EXPECT_EQ(answered, 0);
    for (const std::string_view request : {
             "HEAD /uploads/game.apk HTTP/1.1\r\nHost: x\r\n\r\n",
             "HEAD /time.asp HTTP/1.1\r\nHost: x\r\n\r\n",
             "GET /uploads/game.apk HTTP/1.1\r\nHost: x\r\nRange: bytes=100-199\r\n\r\n",
         }) {
        const std::string answer = exchange.Respond(request).bytes;
        EXPECT_THAT(answer, HasSubstr("HTTP/1.1 200 OK\r\n")) << request;
        // A HEAD tells the length without the body. For the GET that asked for bytes 100-199, a
        // length of 300 and not 100 shows the range left aside.
        EXPECT_THAT(answer, HasSubstr("Content-Length: 300\r\n")) << request;
        EXPECT_THAT(answer, Not(HasSubstr("Accept-Ranges"))) << request;
        EXPECT_THAT(answer, Not(HasSubstr("Content-Range"))) << request;
        if (request.starts_with("GET")) EXPECT_TRUE(answer.ends_with(std::string(300, 'b'))) << request;
    }
    // The HEADs reach the handler too, once each.
    EXPECT_EQ(answered, 3);
}

}  // namespace
}  // namespace lumaloo::server
