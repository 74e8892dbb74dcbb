#include "server/http/framing.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lumaloo::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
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

struct Field {
    std::string_view name;
    std::string_view value;
};

/// Each line after the request line is "name: value", with no line folded onto the one before.
std::optional<Field> FieldOf(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return std::nullopt;
    return Field{line.substr(0, colon), Trimmed(line.substr(colon + 1))};
}

/// The fields that frame a body, which a trailer comes too late to give.
bool FramesTheBody(std::string_view name) {
    return SameLetters(name, "Content-Length") || SameLetters(name, "Transfer-Encoding");
}

}  // namespace

// Readers differ on where a line with a bare CR or LF ends, so none is let through, nor any other control
// character but a tab. Every CR must be half of a CRLF, so a LF met on its own is a bare one.
//
// Every byte up to the line's end is the request's own, so the allowance is judged by where the line has
// got to: never by the bytes in hand, which may hold the next request, and never by a byte beyond the
// allowance. The verdict is then the same wherever the bytes are split.
std::optional<Framing> RequestFramer::NextLine(std::string_view bytes, size_t mostBytes, HttpStatus tooLarge,
                                               std::string_view& line) {
    for (; at_ < bytes.size(); ++at_) {
        if (at_ >= mostBytes) return Refuse(tooLarge);
        const auto c = static_cast<unsigned char>(bytes[at_]);
        if (c == '\r') {
            // A CR at the very end may yet be followed by its LF: it is looked at again with the next bytes.
            if (at_ + 1 == bytes.size()) break;
            if (bytes[at_ + 1] != '\n') return Refuse(HttpStatus::BadRequest);
            if (at_ + kLineEnd.size() > mostBytes) return Refuse(tooLarge);
            line = bytes.substr(lineStart_, at_ - lineStart_);
            at_ += kLineEnd.size();
            lineStart_ = at_;
            return std::nullopt;
        }
        if (c == '\n' || (c < 0x20 && c != '\t') || c == 0x7f) return Refuse(HttpStatus::BadRequest);
    }
    return Waiting();
}

bool RequestFramer::ReadField(std::string_view line, Fields& fields) {
    const std::optional<Field> field = FieldOf(line);
    if (!field) return false;
    if (SameLetters(field->name, "Content-Length")) {
        const std::optional<uint64_t> length = NumberOf(field->value, 10);
        if (!length || (fields.lengthSeen && *length != fields.contentLength)) return false;
        fields.contentLength = *length;
        fields.lengthSeen = true;
    } else if (SameLetters(field->name, "Transfer-Encoding")) {
        // Only a body in chunks alone is understood.
        if (fields.chunked || !SameLetters(field->value, "chunked")) return false;
        fields.chunked = true;
    } else if (SameLetters(field->name, "Expect")) {
        fields.expectsContinue = SameLetters(field->value, "100-continue");
    }
    return true;
}

Framing RequestFramer::Refuse(HttpStatus status) {
    refusal_ = status;
    phase_ = Phase::Done;
    return Verdict();
}

Framing RequestFramer::Waiting() const {
    return {.expectsContinue = phase_ != Phase::Head && head_.expectsContinue};
}

Framing RequestFramer::Verdict() const {
    if (refusal_) return {.refusal = refusal_};
    return {.length = static_cast<size_t>(end_), .expectsContinue = head_.expectsContinue};
}

std::optional<Framing> RequestFramer::EndHead(size_t mostBytes) {
    // Both at once is how one request is smuggled inside another.
    if (malformed_ || (head_.lengthSeen && head_.chunked)) return Refuse(HttpStatus::BadRequest);
    if (head_.chunked) {
        phase_ = Phase::ChunkLine;
        return std::nullopt;
    }
    if (head_.contentLength > mostBytes - at_) return Refuse(HttpStatus::ContentTooLarge);
    end_ = at_ + head_.contentLength;
    phase_ = Phase::Body;
    return std::nullopt;
}

Framing RequestFramer::Advance(std::string_view bytes, size_t mostBytes) {
    // Each phase takes what it can of the bytes, then waits, decides, or hands on to the next.
    for (std::string_view line;;) {
        switch (phase_) {
            case Phase::Head: {
                if (const auto verdict = NextLine(bytes, mostBytes, HttpStatus::HeadTooLarge, line))
                    return *verdict;
                if (!requestLineRead_) {
                    // The request line says nothing of the body; the library judges it.
                    requestLineRead_ = true;
                } else if (!line.empty()) {
                    malformed_ |= !ReadField(line, head_);
                } else if (const auto refusal = EndHead(mostBytes)) {
                    return *refusal;
                }
                break;
            }
            case Phase::Body:
                if (bytes.size() < end_) return Waiting();
                phase_ = Phase::Done;
                break;
            // A body in chunks, its trailers included. Chunk lines and trailers follow the head's rules.
            case Phase::ChunkLine: {
                if (const auto verdict = NextLine(bytes, mostBytes, HttpStatus::ContentTooLarge, line))
                    return *verdict;
                const std::optional<uint64_t> size = NumberOf(Trimmed(line.substr(0, line.find(';'))), 16);
                if (!size) return Refuse(HttpStatus::BadRequest);
                // The data and the CRLF after it; the lines after the last chunk are judged as they come.
                if (const size_t room = mostBytes - at_;
                    *size > 0 && (*size > room || room - *size < kLineEnd.size())) {
                    return Refuse(HttpStatus::ContentTooLarge);
                }
                end_ = at_ + *size;
                phase_ = *size == 0 ? Phase::Trailers : Phase::ChunkData;
                break;
            }
            case Phase::ChunkData:
                if (bytes.size() < end_ + kLineEnd.size()) return Waiting();
                if (bytes.substr(end_, kLineEnd.size()) != kLineEnd) return Refuse(HttpStatus::BadRequest);
                at_ = lineStart_ = end_ + kLineEnd.size();
                phase_ = Phase::ChunkLine;
                break;
            case Phase::Trailers: {
                if (const auto verdict = NextLine(bytes, mostBytes, HttpStatus::ContentTooLarge, line))
                    return *verdict;
                if (line.empty()) {
                    end_ = at_;
                    phase_ = Phase::Done;
                    break;
                }
                const std::optional<Field> trailer = FieldOf(line);
                if (!trailer || FramesTheBody(trailer->name)) return Refuse(HttpStatus::BadRequest);
                break;
            }
            case Phase::Done: return Verdict();
        }
    }
}

Framing FrameRequest(std::string_view bytes, size_t mostBytes) {
    return RequestFramer().Advance(bytes, mostBytes);
}

}  // namespace lumaloo::server
