#include "server/http/framing.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace lumaloo::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
/// Far beyond what any connection may send, and small enough that no sum of lengths overflows.
constexpr uint64_t kLargestBody = uint64_t{1} << 32;

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A whole number in the given base, with nothing around it.
std::optional<uint64_t> NumberOf(std::string_view text, int base) {
    if (text.empty()) return std::nullopt;
    uint64_t number = 0;
    const char* first = &text.front();
    const char* end = first + text.size();
    const auto parsed = std::from_chars(first, end, number, base);
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return number;
}

struct Head {
    std::optional<uint64_t> contentLength;
    bool chunked = false;
    bool malformed = false;
};

Head ReadHead(std::string_view head) {
    Head read;
    bool lengthSeen = false, codingSeen = false;
    // The request line comes first and says nothing of the body.
    for (size_t start = head.find(kLineEnd); start != std::string_view::npos && start < head.size();) {
        start += kLineEnd.size();
        const size_t end = std::min(head.find(kLineEnd, start), head.size());
        const std::string_view line = head.substr(start, end - start);
        start = end;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon), value = Trimmed(line.substr(colon + 1));
        if (SameLetters(name, "Content-Length")) {
            const std::optional<uint64_t> length = NumberOf(value, 10);
            read.malformed |= !length || (lengthSeen && length != read.contentLength);
            read.contentLength = length;
            lengthSeen = true;
        } else if (SameLetters(name, "Transfer-Encoding")) {
            // Only a body in chunks alone is understood.
            read.malformed |= codingSeen || !SameLetters(value, "chunked");
            read.chunked = true;
            codingSeen = true;
        }
    }
    // Both at once is how one request is smuggled inside another.
    read.malformed |= lengthSeen && codingSeen;
    return read;
}

/// The end of a body in chunks that begins at `start`, its trailers included.
std::optional<Framing> FrameChunks(std::string_view bytes, size_t start) {
    for (size_t at = start;;) {
        const size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) return std::nullopt;
        const std::string_view sizeText = bytes.substr(at, lineEnd - at);
        const std::optional<uint64_t> size = NumberOf(Trimmed(sizeText.substr(0, sizeText.find(';'))), 16);
        if (!size || *size > kLargestBody) return Framing{.length = start, .malformed = true};
        at = lineEnd + kLineEnd.size();
        if (*size == 0) {
            // Trailers, each a line, then an empty line.
            for (size_t end = bytes.find(kLineEnd, at);; end = bytes.find(kLineEnd, at)) {
                if (end == std::string_view::npos) return std::nullopt;
                if (end == at) return Framing{.length = end + kLineEnd.size()};
                at = end + kLineEnd.size();
            }
        }
        if (bytes.size() < at + *size + kLineEnd.size()) return std::nullopt;
        if (bytes.substr(at + *size, kLineEnd.size()) != kLineEnd)
            return Framing{.length = start, .malformed = true};
        at += *size + kLineEnd.size();
    }
}

}  // namespace

std::optional<Framing> FrameRequest(std::string_view bytes) {
    const size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) return std::nullopt;
    const size_t bodyStart = headEnd + kHeadEnd.size();
    const Head head = ReadHead(bytes.substr(0, headEnd));
    if (head.malformed) return Framing{.length = bodyStart, .malformed = true};
    if (head.chunked) return FrameChunks(bytes, bodyStart);
    const uint64_t length = bodyStart + std::min(head.contentLength.value_or(0), kLargestBody);
    if (bytes.size() < length) return std::nullopt;
    return Framing{.length = static_cast<size_t>(length)};
}

}  // namespace lumaloo::server
