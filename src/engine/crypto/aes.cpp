/*
 * Runs OpenSSL's CBC ciphers over a whole text in one call. Encryption and decryption share one
 * routine and differ in a flag, and the length of the key picks the cipher. Each call makes its
 * own context, so no state passes from one call to the next.
 */
#include "engine/crypto/aes.hpp"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/crypto/encoding.hpp"

namespace lumaloo {
namespace {

constexpr size_t kBlockBytes = 16;

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptoError("an AES key has 16, 24 or 32 bytes");
    }
}

std::string Transform(std::string_view key, std::string_view iv, std::string_view input, bool encrypt) {
    if (iv.size() != kBlockBytes) throw CryptoError("an AES IV has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32. The spare block leaves room
    // for that.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes behind the `body` bytes of the update, and when decrypting it checks
    // the padding.
    if (EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, BytesOf(key), BytesOf(iv), encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), WritableBytesOf(output), &body, BytesOf(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), WritableBytesOf(output) + body, &tail) != 1) {
        // OpenSSL queues errors per thread; clearing them keeps this failure from showing up in a
        // later call.
        ERR_clear_error();
        throw CryptoError("the text does not decipher with this key");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Transform(key, iv, plain, true);
}

std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Transform(key, iv, cipher, false);
}

}  // namespace lumaloo
