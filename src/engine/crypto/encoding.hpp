#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Bytes are held in std::string throughout this folder. Nothing here needs a world, and everything
// may be called from any thread.
namespace lumaloo {

/// Input that cannot be decoded, deciphered or used as a key.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The standard alphabet, padded with '='.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

std::string ToLowerHex(std::string_view bytes);
std::string ToUpperHex(std::string_view bytes);
/// Takes either case.
std::string FromHex(std::string_view text);

/// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

/// The bytes as the cipher library wants them.
inline const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* WritableBytesOf(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace lumaloo
