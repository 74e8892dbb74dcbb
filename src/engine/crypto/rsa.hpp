#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace lumaloo {

/// An RSA key, used with PKCS#1 v1.5 encryption padding. Copies share the key, and one key may be used
/// by several threads at once. Every failure is a CryptoError.
class RsaKey {
public:
    static RsaKey Generate(int bits);
    /// Reads a public key or a private one, in any of the usual PEM forms.
    static RsaKey FromPem(std::string_view pem);
    /// A private key from its big-endian numbers.
    static RsaKey FromNumbers(std::string_view modulus, std::string_view publicExponent,
                              std::string_view privateExponent);

    std::string PublicPem() const;
    std::string PrivatePem() const;
    /// Big-endian.
    std::string Modulus() const;
    std::string Exponent() const;

    /// Takes at most 11 bytes fewer than the modulus has.
    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view cipher) const;

private:
    explicit RsaKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace lumaloo
