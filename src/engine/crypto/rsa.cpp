/*
 * Wraps OpenSSL's key objects for making, reading, writing and using RSA keys. Each factory ends
 * in the private constructor, which takes ownership of the raw key and refuses a null one.
 * Encryption and decryption run through one template that is given the matching pair of library
 * functions. Temporary library objects are held in owning pointers, so they are freed even when a
 * check throws.
 */
#include "engine/crypto/rsa.hpp"

#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "engine/crypto/encoding.hpp"

namespace lumaloo {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Empties the thread's OpenSSL error queue before throwing, so that a handled failure does not
// surface in a later call.
void Check(bool succeeded, const char* problem) {
    if (succeeded) return;
    ERR_clear_error();
    throw CryptoError(problem);
}

// Freed with `BN_clear_free`, which wipes the memory, since the private exponent passes through
// here too.
Owned<BIGNUM> Number(std::string_view bytes) {
    return {BN_bin2bn(BytesOf(bytes), static_cast<int>(bytes.size()), nullptr), &BN_clear_free};
}

std::string NumberOf(const EVP_PKEY* key, const char* name) {
    BIGNUM* found = nullptr;
    // With `found` null the library allocates the number, and the caller has to free it.
    Check(EVP_PKEY_get_bn_param(key, name, &found) == 1, "the key lacks a number");
    const Owned<BIGNUM> number(found, &BN_free);
    // The length leaves out leading zero bytes: the exponent 65537 gives the three bytes 01 00 01.
    std::string bytes(BN_num_bytes(found), '\0');
    BN_bn2bin(found, WritableBytesOf(bytes));
    return bytes;
}

template <class Write>
std::string PemText(const Write& write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), &BIO_free_all);
    Check(write(memory.get()) == 1, "the key cannot be written");
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory BIO, so it is copied into the string before the BIO is freed.
    return {text, static_cast<size_t>(length)};
}

template <class Start, class Apply>
std::string Transform(EVP_PKEY* key, std::string_view input, Start start, Apply apply, const char* problem) {
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), &EVP_PKEY_CTX_free);
    // Starts as the room in the buffer and is overwritten with the bytes written. With a 2048-bit
    // key it is 256 at first; deciphering a five-byte text brings it down to 5.
    size_t length = EVP_PKEY_get_size(key);
    std::string output(length, '\0');
    // The order matters: the padding can be set only once the context is initialised for its
    // operation.
    Check(start(context.get()) == 1 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
              apply(context.get(), WritableBytesOf(output), &length, BytesOf(input), input.size()) == 1,
          problem);
    output.resize(length);
    return output;
}

}  // namespace

// The key is owned before it is checked. A failed generation arrives here as null, which
// `EVP_PKEY_free` accepts.
RsaKey::RsaKey(EVP_PKEY* key) : key_(key, &EVP_PKEY_free) {
    Check(key != nullptr, "there is no RSA key");
}

RsaKey RsaKey::Generate(int bits) {
    return RsaKey(EVP_RSA_gen(bits));
}

RsaKey RsaKey::FromPem(std::string_view pem) {
    EVP_PKEY* key = nullptr;
    // The null structure and the selection 0 leave open which PEM form the text has and whether it
    // holds a public or private key.
    const Owned<OSSL_DECODER_CTX> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", 0, nullptr, nullptr),
        &OSSL_DECODER_CTX_free);
    const unsigned char* bytes = BytesOf(pem);
    size_t length = pem.size();
    Check(length > 0 && OSSL_DECODER_from_data(decoder.get(), &bytes, &length) == 1,
          "the text holds no RSA key");
    return RsaKey(key);
}

RsaKey RsaKey::FromNumbers(std::string_view modulus, std::string_view publicExponent,
                           std::string_view privateExponent) {
    // The builder keeps pointers to these numbers until `OSSL_PARAM_BLD_to_param` runs, so they
    // must live at least that long.
    const Owned<BIGNUM> n = Number(modulus), e = Number(publicExponent), d = Number(privateExponent);
    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_D, d.get());
    const Owned<OSSL_PARAM> numbers(OSSL_PARAM_BLD_to_param(builder.get()), &OSSL_PARAM_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                      &EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, numbers.get()) == 1,
          "the numbers make no RSA key");
    return RsaKey(key);
}

std::string RsaKey::PublicPem() const {
    return PemText([this](BIO* out) { return PEM_write_bio_PUBKEY(out, key_.get()); });
}

std::string RsaKey::PrivatePem() const {
    return PemText([this](BIO* out) {
        // The null cipher and pass phrase give an unencrypted PEM.
        return PEM_write_bio_PrivateKey(out, key_.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

std::string RsaKey::Modulus() const {
    return NumberOf(key_.get(), OSSL_PKEY_PARAM_RSA_N);
}
std::string RsaKey::Exponent() const {
    return NumberOf(key_.get(), OSSL_PKEY_PARAM_RSA_E);
}

std::string RsaKey::Encrypt(std::string_view plain) const {
    // The padding takes at least 11 bytes, so a 2048-bit key encrypts at most 256 - 11 = 245
    // bytes.
    return Transform(key_.get(), plain, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt,
                     "the text is too long for the key");
}

std::string RsaKey::Decrypt(std::string_view cipher) const {
    return Transform(key_.get(), cipher, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt,
                     "the text does not decipher with this key");
}

}  // namespace lumaloo
