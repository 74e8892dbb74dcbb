#include "server/api/keys.hpp"

#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"

namespace lumaloo::server {
namespace {

constexpr std::string_view kRsaFile = "request_key.pem";
constexpr std::string_view kSecretFile = "signing_secret";
constexpr int kRsaBits = 2048;
constexpr size_t kSecretBytes = 32;

// Nothing that is stored depends on either key, so a damaged one is simply replaced.

RsaKey RsaKeyOf(const DataFolder& folder) {
    try {
        return RsaKey::FromPem(folder.Read(kRsaFile).value_or(""));
    } catch (const CryptoError&) {
        RsaKey key = RsaKey::Generate(kRsaBits);
        folder.Write(kRsaFile, key.PrivatePem());
        return key;
    }
}

std::string SecretOf(const DataFolder& folder) {
    std::string secret = folder.Read(kSecretFile).value_or("");
    if (secret.size() != kSecretBytes) {
        secret = SecureRandomBytes(kSecretBytes);
        folder.Write(kSecretFile, secret);
    }
    return secret;
}

}  // namespace

const Keys::Material& Keys::Loaded() const {
    const std::lock_guard lock(mutex_);
    if (!material_) {
        const RsaKey rsa = RsaKeyOf(folder_);
        material_ = Material{rsa, rsa.PublicPem(), SecretOf(folder_)};
    }
    return *material_;
}

std::string Keys::Sign(int64_t timestamp) const {
    return ToLowerHex(HmacSha256(Loaded().signingSecret, std::to_string(timestamp)));
}

std::optional<std::string> Keys::Decipher(const std::vector<std::string>& pieces) const {
    const RsaKey& rsa = Loaded().rsa;
    std::string text;
    bool whole = true;
    // A bad piece does not end the work, so the time taken does not tell which piece it was.
    for (const std::string& piece : pieces) {
        try {
            text += rsa.Decrypt(FromBase64(piece));
        } catch (const CryptoError&) {
            whole = false;
        }
    }
    return whole ? std::optional(text) : std::nullopt;
}

}  // namespace lumaloo::server
