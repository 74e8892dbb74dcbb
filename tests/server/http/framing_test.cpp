#include "server/http/framing.hpp"

#include <gtest/gtest.h>

namespace lumaloo::server {
namespace {

using namespace std::string_literals;

constexpr size_t kMostBytes = 100;

TEST(Framing, FindsWhereEachRequestEndsOrThatItHasNotYet) {
    constexpr size_t kWaits = 0;
    const struct {
        std::string_view bytes;
        size_t length;
        bool expectsContinue = false;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n", kWaits},
        {"GET / HTTP/1.1\r\nHost: x\r", kWaits},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 27},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\nGET /next", 27},
        {"POST / HTTP/1.1\r\ncontent-length: 3\r\n\r\nab", kWaits},
        {"POST / HTTP/1.1\r\ncontent-length:  3 \r\n\r\nabcGET", 43},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\nExpect: 100-Continue\r\n\r\na", kWaits, true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n", kWaits},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n0\r\n\r\nGET", 64},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\nTrailer: 1\r\n\r\n", 72},
    };
    for (const auto& [bytes, length, expectsContinue] : cases) {
        const Framing framing = FrameRequest(bytes, kMostBytes);
        EXPECT_FALSE(framing.refusal) << bytes;
        EXPECT_EQ(framing.length, length) << bytes;
        EXPECT_EQ(framing.expectsContinue, expectsContinue) << bytes;
    }
}

TEST(Framing, RefusesWhatCouldBeReadTwoWaysOrDoesNotFit) {
    const std::string longHead = "GET / HTTP/1.1\r\nX: " + std::string(kMostBytes, 'x');
    const std::string longChunk =
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(50, 'x');
    const struct {
        std::string bytes;
        HttpStatus refusal;
    } cases[] = {
        // Lengths that cannot be trusted.
        {"POST / HTTP/1.1\r\nContent-Length: 3x\r\n\r\nabc", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n",
         HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x1\r\na\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nabc\r\n", HttpStatus::BadRequest},
        // Lines that another reader would end elsewhere, or join, or name otherwise.
        {"POST / HTTP/1.1\r\nX-A: b\nContent-Length: 3\r\n\r\n", HttpStatus::BadRequest},
        {"GET / HTTP/1.1\nHost: x\n\n", HttpStatus::BadRequest},
        {"GET / HTTP/1.1\r\nHost: x\ry", HttpStatus::BadRequest},
        {"GET / HTTP/1.1\r\nHost: x\r\n y\r\n\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nContent-Length : 3\r\n\r\nabc", HttpStatus::BadRequest},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", HttpStatus::BadRequest},
        {"GET / HTTP/1.1\r\nX: a\0b\r\n\r\n"s, HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\na\r\n0\r\n\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: 1\n\r\n", HttpStatus::BadRequest},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nContent-Length: 5\r\n\r\n",
         HttpStatus::BadRequest},
        // Beyond the allowance, known as soon as can be.
        {longHead, HttpStatus::HeadTooLarge},
        {longHead + "\r\n\r\n", HttpStatus::HeadTooLarge},
        {"POST / HTTP/1.1\r\nContent-Length: 80\r\n\r\n", HttpStatus::ContentTooLarge},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", HttpStatus::BadRequest},
        {longChunk, HttpStatus::ContentTooLarge},
    };
    for (const auto& [bytes, refusal] : cases) {
        const Framing framing = FrameRequest(bytes, kMostBytes);
        EXPECT_EQ(framing.refusal, refusal) << bytes;
        EXPECT_EQ(framing.length, 0U) << bytes;
    }
}

}  // namespace
}  // namespace lumaloo::server
