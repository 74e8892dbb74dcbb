#include "server/http/framing.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace lumaloo::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";

/// Header names and values are ASCII, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A header's name: letters, digits and a few marks, and nothing else, not even a space before the colon.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kTokenMarks.find(c) != std::string_view::npos;
    });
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

/// Whether the bytes hold a control character other than a tab, or a CR or LF that is not one half of
/// a CRLF. Readers differ on where a line with a bare CR or LF ends, so none is let through. A CR at
/// the very end may yet be followed by its LF.
bool HasStrayControl(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] != '\n') return true;
        } else if (c == '\n') {
            if (i == 0 || bytes[i - 1] != '\r') return true;
        } else if ((c < 0x20 && c != '\t') || c == 0x7f) {
            return true;
        }
    }
    return false;
}

Framing Refused(HttpStatus status) {
    return {.refusal = status};
}

struct Head {
    std::optional<uint64_t> contentLength;
    bool chunked = false;
    bool expectsContinue = false;
    bool malformed = false;
};

/// Each line after the request line is "name: value", with no line folded onto the one before.
bool ReadField(std::string_view line, Head& read, bool& lengthSeen, bool& codingSeen) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return false;
    const std::string_view name = line.substr(0, colon), value = Trimmed(line.substr(colon + 1));
    if (SameLetters(name, "Content-Length")) {
        const std::optional<uint64_t> length = NumberOf(value, 10);
        if (!length || (lengthSeen && length != read.contentLength)) return false;
        read.contentLength = length;
        lengthSeen = true;
    } else if (SameLetters(name, "Transfer-Encoding")) {
        // Only a body in chunks alone is understood.
        if (codingSeen || !SameLetters(value, "chunked")) return false;
        read.chunked = true;
        codingSeen = true;
    } else if (SameLetters(name, "Expect")) {
        read.expectsContinue = SameLetters(value, "100-continue");
    }
    return true;
}

/// The head without its last CRLF pair: the request line, then a line for each field.
Head ReadHead(std::string_view head) {
    Head read;
    bool lengthSeen = false, codingSeen = false;
    // The request line comes first and says nothing of the body; the library judges it.
    size_t start = head.find(kLineEnd);
    while (start != std::string_view::npos && !read.malformed) {
        start += kLineEnd.size();
        const size_t end = std::min(head.find(kLineEnd, start), head.size());
        read.malformed = !ReadField(head.substr(start, end - start), read, lengthSeen, codingSeen);
        start = end < head.size() ? end : std::string_view::npos;
    }
    // Both at once is how one request is smuggled inside another.
    read.malformed |= lengthSeen && codingSeen;
    return read;
}

/// A body in chunks that begins at `start`, its trailers included. Chunk lines and trailers follow the
/// same rules as the head's lines.
Framing FrameChunks(std::string_view bytes, size_t start, size_t mostBytes) {
    const auto waitOrRefuse = [&](size_t upTo) {
        if (HasStrayControl(bytes.substr(upTo))) return Refused(HttpStatus::BadRequest);
        return bytes.size() > mostBytes ? Refused(HttpStatus::ContentTooLarge) : Framing{};
    };
    for (size_t at = start;;) {
        const size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) return waitOrRefuse(at);
        const std::string_view sizeLine = bytes.substr(at, lineEnd - at);
        const std::optional<uint64_t> size = NumberOf(Trimmed(sizeLine.substr(0, sizeLine.find(';'))), 16);
        if (!size || HasStrayControl(sizeLine)) return Refused(HttpStatus::BadRequest);
        at = lineEnd + kLineEnd.size();
        if (*size > mostBytes || at + *size > mostBytes) return Refused(HttpStatus::ContentTooLarge);
        if (*size == 0) {
            // Trailers, each a line, then an empty line.
            for (size_t end = bytes.find(kLineEnd, at);; end = bytes.find(kLineEnd, at)) {
                if (end == std::string_view::npos) return waitOrRefuse(at);
                if (end == at) return {.length = end + kLineEnd.size()};
                Head ignored;
                bool lengthSeen = true, codingSeen = true;
                const std::string_view trailer = bytes.substr(at, end - at);
                if (HasStrayControl(trailer) || !ReadField(trailer, ignored, lengthSeen, codingSeen))
                    return Refused(HttpStatus::BadRequest);
                at = end + kLineEnd.size();
            }
        }
        if (bytes.size() < at + *size + kLineEnd.size()) return waitOrRefuse(bytes.size());
        if (bytes.substr(at + *size, kLineEnd.size()) != kLineEnd) return Refused(HttpStatus::BadRequest);
        at += *size + kLineEnd.size();
    }
}

}  // namespace

Framing FrameRequest(std::string_view bytes, size_t mostBytes) {
    const size_t headEnd = bytes.find(kHeadEnd);
    const std::string_view head = bytes.substr(0, headEnd == std::string_view::npos ? bytes.size() : headEnd);
    if (HasStrayControl(head)) return Refused(HttpStatus::BadRequest);
    if (headEnd == std::string_view::npos) {
        return bytes.size() > mostBytes ? Refused(HttpStatus::HeadTooLarge) : Framing{};
    }
    const size_t bodyStart = headEnd + kHeadEnd.size();
    if (bodyStart > mostBytes) return Refused(HttpStatus::HeadTooLarge);
    const Head read = ReadHead(head);
    if (read.malformed) return Refused(HttpStatus::BadRequest);
    Framing framing = read.chunked ? FrameChunks(bytes, bodyStart, mostBytes) : Framing{};
    if (!read.chunked) {
        const uint64_t length = read.contentLength.value_or(0);
        if (length > mostBytes - bodyStart) return Refused(HttpStatus::ContentTooLarge);
        if (bytes.size() >= bodyStart + length) framing.length = bodyStart + length;
    }
    framing.expectsContinue = read.expectsContinue && !framing.refusal;
    return framing;
}

}  // namespace lumaloo::server
