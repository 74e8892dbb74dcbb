/*
 * Turns bytes into Base64, hexadecimal and percent-encoded text, and the first two back again. The
 * decoders check their input and throw a CryptoError instead of returning part of a result.
 */
#include "engine/crypto/encoding.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace lumaloo {
namespace {

std::string ToHex(std::string_view bytes, std::string_view digits) {
    std::string text;
    // Unsigned, because a negative `char` would shift to a negative index.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // `EVP_EncodeBlock` also writes a closing zero byte, hence the 1. Four bytes need 8 characters
    // and a buffer of 9; the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    // For an empty text `npos` + 1 wraps to 0, so it decodes to nothing.
    const size_t digits = text.find_last_not_of('=') + 1;
    bool wellFormed = text.size() % 4 == 0 && text.size() - digits <= 2;
    for (const char c : text.substr(0, digits)) wellFormed &= IsLetterOrDigit(c) || c == '+' || c == '/';
    if (!wellFormed) throw CryptoError("the text is not Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(text), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes. "TQ==" has 2 digits and fills 3 bytes, of which 2
    // * 3 / 4 = 1 is kept.
    bytes.resize(digits * 3 / 4);
    return bytes;
}

std::string ToLowerHex(std::string_view bytes) {
    return ToHex(bytes, "0123456789abcdef");
}
std::string ToUpperHex(std::string_view bytes) {
    return ToHex(bytes, "0123456789ABCDEF");
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    for (size_t at = 0; at < text.size(); at += 2) {
        const int high = OPENSSL_hexchar2int(text[at]);
        // An odd digit at the end has no partner and is refused.
        const int low = at + 1 < text.size() ? OPENSSL_hexchar2int(text[at + 1]) : -1;
        if (high < 0 || low < 0) throw CryptoError("the text is not hexadecimal");
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // By reference, so that `&c` points at a byte of the text. Each byte is escaped by itself: C3
    // A9 becomes "%C3%A9".
    for (const char& c : text) {
        const bool unreserved = IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += unreserved ? std::string(1, c) : "%" + ToUpperHex({&c, 1});
    }
    return encoded;
}

}  // namespace lumaloo
