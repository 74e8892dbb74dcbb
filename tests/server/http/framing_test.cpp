#include "server/http/framing.hpp"

#include <gtest/gtest.h>

namespace lumaloo::server {
namespace {

TEST(Framing, FindsWhereEachRequestEndsOrThatItHasNotYet) {
    constexpr size_t kWaits = 0;
    const struct {
        std::string_view bytes;
        size_t length;
        bool malformed = false;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n", kWaits},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 27},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\nGET /next", 27},
        {"POST / HTTP/1.1\r\ncontent-length: 3\r\n\r\nab", kWaits},
        {"POST / HTTP/1.1\r\ncontent-length:  3 \r\n\r\nabcGET", 43},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n", kWaits},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n0\r\n\r\nGET", 64},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\nTrailer: 1\r\n\r\n", 72},
        // Lengths that cannot be trusted end the request at its head, and the connection after it.
        {"POST / HTTP/1.1\r\nContent-Length: 3x\r\n\r\nabc", 39, true},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 39, true},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 57, true},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 66, true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 44, true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 47, true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nabc\r\n", 47, true},
        // So long that it can only wait, until the connection's allowance runs out.
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 60, true},
        {"POST / HTTP/1.1\r\nContent-Length: 9999999999999999\r\n\r\n", kWaits},
    };
    for (const auto& [bytes, length, malformed] : cases) {
        const std::optional<Framing> framing = FrameRequest(bytes);
        if (length == kWaits) {
            EXPECT_FALSE(framing) << bytes;
            continue;
        }
        ASSERT_TRUE(framing) << bytes;
        EXPECT_EQ(framing->length, length) << bytes;
        EXPECT_EQ(framing->malformed, malformed) << bytes;
    }
}

}  // namespace
}  // namespace lumaloo::server
