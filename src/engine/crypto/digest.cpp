/*
 * Computes digests, authentication codes and random bytes with OpenSSL. Results are written
 * straight into strings that are given their full size first, and a failing library call becomes a
 * CryptoError.
 */
#include "engine/crypto/digest.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/crypto/encoding.hpp"

namespace lumaloo {
namespace {

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    // The size comes from the algorithm: 16 bytes for MD5, 32 for SHA-256.
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), WritableBytesOf(digest), nullptr, kind, nullptr) != 1) {
        throw CryptoError("the digest is not available");
    }
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(bytes), bytes.size(),
              WritableBytesOf(code), nullptr)) {
        throw CryptoError("the authentication code is not available");
    }
    return code;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The comparison reads `a.size()` bytes from both sides, so the lengths must agree first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Without this check a failure would hand out the zeros that the string was filled with.
    if (RAND_bytes(WritableBytesOf(bytes), static_cast<int>(count)) != 1) {
        throw CryptoError("the system gives no random bytes");
    }
    return bytes;
}

}  // namespace lumaloo
