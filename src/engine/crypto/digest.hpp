#pragma once

#include <string>
#include <string_view>

namespace lumaloo {

// The digests are raw bytes.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Compares in a time that does not tell where the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);
/// From the system's generator: for keys and tokens, never for play.
std::string SecureRandomBytes(size_t count);

}  // namespace lumaloo
