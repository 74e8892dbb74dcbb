/*
 * Checks how an HTTP request is framed in a buffer: where it ends, whether more bytes are needed,
 * or with which status it is refused. FrameRequest judges a buffer in one call, and two tables
 * hold requests with their known verdicts. A RequestFramer judges the same bytes as they grow, and
 * must come to the verdict that FrameRequest gives for the whole, wherever the bytes are split.
 * Requests built to lengths close to the allowance are put to the same comparison. A framer that
 * has decided keeps its verdict until Reset, which has to come before the next request.
 */
#include "server/http/framing.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace lumaloo::server {
namespace {

using namespace std::string_literals;

// Bounds head and body together: a 39-byte head with Content-Length: 80 makes 119, and is refused
// before any of the body has come.
constexpr size_t kMostBytes = 100;
// No whole request is 0 bytes long, so 0 can mean that more must come. A refusal has length 0 as
// well, so the two are told apart by the refusal alone.
constexpr size_t kWaits = 0;

struct Framed {
    std::string_view bytes;
    // Counts the first request only: 27 for the GET that has the start of another behind it.
    size_t length;
    bool expectsContinue = false;
};

const Framed kFramed[] = {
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

struct Refused {
    // Owned, not a view, since some rows are joined from parts at start-up. The row with a NUL
    // needs its s suffix, without which the string would end at the NUL.
    std::string bytes;
    HttpStatus refusal;
};

// 119 bytes and no blank line: too large already, with the end of the head still to come. This and
// the next string must stay above kRefused, which copies them as it is initialized, in the order
// of the file.
const std::string kLongHead = "GET / HTTP/1.1\r\nX: " + std::string(kMostBytes, 'x');
// The 40 is hexadecimal: 47 bytes of head, 4 of the chunk's line and 64 of data would make 115.
const std::string kLongChunk =
    "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(50, 'x');

const Refused kRefused[] = {
    // Lengths that cannot be trusted.
    {"POST / HTTP/1.1\r\nContent-Length: 3x\r\n\r\nabc", HttpStatus::BadRequest},
    {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", HttpStatus::BadRequest},
    {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", HttpStatus::BadRequest},
    {"POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", HttpStatus::BadRequest},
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
    // A bare CR just before the line's own CRLF, at the end of the head or of a chunk line.
    {"GET / HTTP/1.1\r\nX: a\r\r\n\r\n", HttpStatus::BadRequest},
    {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;x\r\r\na\r\n0\r\n\r\n", HttpStatus::BadRequest},
    // Beyond the allowance, known as soon as can be.
    {kLongHead, HttpStatus::HeadTooLarge},
    {kLongHead + "\r\n\r\n", HttpStatus::HeadTooLarge},
    {"POST / HTTP/1.1\r\nContent-Length: 80\r\n\r\n", HttpStatus::ContentTooLarge},
    {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", HttpStatus::BadRequest},
    {kLongChunk, HttpStatus::ContentTooLarge},
    // The chunk's data ends at the allowance, and the CRLF after it beyond.
    {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n31\r\n" + std::string(49, 'c') + "\r\n0\r\n\r\n",
     HttpStatus::ContentTooLarge},
};

TEST(Framing, FindsWhereEachRequestEndsOrThatItHasNotYet) {
    for (const auto& [bytes, length, expectsContinue] : kFramed) {
        const Framing framing = FrameRequest(bytes, kMostBytes);
        EXPECT_FALSE(framing.refusal) << bytes;
        EXPECT_EQ(framing.length, length) << bytes;
        EXPECT_EQ(framing.expectsContinue, expectsContinue) << bytes;
    }
}

TEST(Framing, RefusesWhatCouldBeReadTwoWaysOrDoesNotFit) {
    for (const auto& [bytes, refusal] : kRefused) {
        const Framing framing = FrameRequest(bytes, kMostBytes);
        EXPECT_EQ(framing.refusal, refusal) << bytes;
        EXPECT_EQ(framing.length, 0U) << bytes;
    }
}

/// Gives one framer the bytes up to each end in turn, as a connection would as they arrive, and stops
/// where it decides: the request is whole, or refused.
Framing InPieces(std::string_view bytes, const std::vector<size_t>& ends) {
    RequestFramer framer;
    Framing framing;
    for (const size_t end : ends) {
        // Each call is given the bytes from the request's start, not just the new ones.
        framing = framer.Advance(bytes.substr(0, end), kMostBytes);
        if (framing.length > 0 || framing.refusal) break;
    }
    return framing;
}

TEST(Framing, GivesTheSameVerdictHoweverTheBytesArrive) {
    std::vector<std::string_view> cases;
    for (const Framed& framed : kFramed) cases.push_back(framed.bytes);
    // The views look into the table's own strings, so each row is taken by reference; a view into
    // a copy would dangle after its round.
    for (const Refused& refused : kRefused) cases.emplace_back(refused.bytes);
    for (const std::string_view bytes : cases) {
        const Framing whole = FrameRequest(bytes, kMostBytes);
        std::vector<size_t> eachByte;
        for (size_t end = 1; end <= bytes.size(); ++end) eachByte.push_back(end);
        EXPECT_EQ(InPieces(bytes, eachByte), whole) << "a byte at a time: " << bytes;
        // A split at 0 gives the framer an empty buffer first, and one at the full size gives an
        // undecided framer the same bytes twice.
        for (size_t split = 0; split <= bytes.size(); ++split)
            EXPECT_EQ(InPieces(bytes, {split, bytes.size()}), whole) << "split at " << split << ": " << bytes;
    }
}

/// A request of each shape, made exactly `length` bytes long by its padding, and then another.
std::vector<std::pair<std::string, HttpStatus>> AroundTheAllowance(size_t length) {
    using Make = std::string (*)(size_t);
    const std::pair<Make, HttpStatus> shapes[] = {
        {[](size_t pad) { return "GET / HTTP/1.1\r\nX: " + std::string(pad, 'x') + "\r\n\r\n"; },
         HttpStatus::HeadTooLarge},
        {[](size_t pad) {
             return "POST / HTTP/1.1\r\nContent-Length: " + std::to_string(pad) + "\r\n\r\n" +
                    std::string(pad, 'b');
         },
         HttpStatus::ContentTooLarge},
        {[](size_t pad) {
             return "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}", pad) +
                    "\r\n" + std::string(pad, 'c') + "\r\n0\r\n\r\n";
         },
         HttpStatus::ContentTooLarge},
        // The last chunk's line ends within the allowance in some, and the trailers run past it.
        {[](size_t pad) {
             return "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nc\r\n0\r\nX-T: " +
                    std::string(pad, 't') + "\r\n\r\n";
         },
         HttpStatus::ContentTooLarge},
    };
    std::vector<std::pair<std::string, HttpStatus>> requests;
    for (const auto& [make, tooLarge] : shapes) {
        // The padding's length may lengthen the number that tells it.
        std::string request = make(0);
        // Corrects the padding by what the last try lacked or had too much. For Content-Length and
        // a length of 100, the bare request has 38 bytes, so 62 is tried; its second digit makes
        // that 101, and 61 then fits. The tries are bounded, so the caller checks the size.
        for (size_t pad = 0, tries = 0; request.size() != length && tries < 4; ++tries) {
            pad = pad + length - request.size();
            request = make(pad);
        }
        requests.emplace_back(request, tooLarge);
    }
    return requests;
}

TEST(Framing, JudgesTheAllowanceByTheRequestsOwnBytesWhereverTheySplit) {
    const std::string next = "GET /next HTTP/1.1\r\n\r\n";
    // From 97 to 103, so that the CRLFs that end a request fall within the allowance, across its
    // edge and beyond.
    for (size_t length = kMostBytes - 3; length <= kMostBytes + 3; ++length) {
        for (const auto& [request, tooLarge] : AroundTheAllowance(length)) {
            ASSERT_EQ(request.size(), length) << request;
            // The 22 bytes of the next request take the buffer past 100 even when the first one
            // fits, which must not count against it.
            const std::string bytes = request + next;
            const Framing whole = FrameRequest(bytes, kMostBytes);
            if (request.size() <= kMostBytes) {
                EXPECT_EQ(whole, Framing{.length = request.size()}) << request;
            } else {
                EXPECT_EQ(whole, Framing{.refusal = tooLarge}) << request;
            }
            for (size_t split = 0; split <= bytes.size(); ++split)
                EXPECT_EQ(InPieces(bytes, {split, bytes.size()}), whole)
                    << "split at " << split << ": " << request;
        }
    }
}

TEST(Framing, StartsAfreshForTheNextRequest) {
    RequestFramer framer;
    const std::string_view first = "POST / HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\nab";
    EXPECT_EQ(framer.Advance(first, kMostBytes).length, first.size());
    EXPECT_EQ(framer.Advance(first, kMostBytes).length, first.size()) << "decided, until reset";
    framer.Reset();
    // These 16 bytes are no whole head, so a length or an expectation kept from before would show.
    const Framing next = framer.Advance("GET / HTTP/1.1\r\n", kMostBytes);
    EXPECT_EQ(next, Framing{}) << "nothing of the first request is left";
}

}  // namespace
}  // namespace lumaloo::server
