#pragma once

#include <string>
#include <string_view>

// AES in CBC mode with PKCS7 padding. The key has 16, 24 or 32 bytes and the IV 16; anything else, or
// a cipher text whose padding does not check out, is a CryptoError.
namespace lumaloo {

std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace lumaloo
