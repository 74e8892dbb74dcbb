#pragma once

#include <string>
#include <string_view>

namespace lumaloo::HttpHelper {

/// Enciphers an advertisement's revenue with the key that the server issued for it, into Base64. A key
/// that has not 16, 24 or 32 bytes is a CryptoError.
std::string EncryptByAESCorvel(std::string_view key, std::string_view input);

}  // namespace lumaloo::HttpHelper
