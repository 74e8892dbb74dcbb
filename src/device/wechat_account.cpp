#include "device/wechat_account.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/core/world.hpp"
#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/files/files.hpp"

namespace lumaloo {
namespace {

constexpr size_t kSecretBytes = 24;

std::string LastingSecret(const std::string& path) {
    std::string secret(Trim(ReadFile(path).value_or("")));
    if (secret.size() == 2 * kSecretBytes && secret.find_first_not_of("0123456789abcdef") == secret.npos)
        return secret;
    secret = ToLowerHex(SecureRandomBytes(kSecretBytes));
    WriteFileAtomically(path, secret);
    return secret;
}

}  // namespace

WeChatAccount::WeChatAccount(Slot slot) {
    const bool main = slot == Slot::Main;
    secret_ =
        LastingSecret(World::Current().Options().dataDir + (main ? "/phone/account-1" : "/phone/account-2"));
    // The number tells players apart in a list of friends, and gives nothing of the secret away.
    nickname_ = fmt::format("{}{:03}", main ? "棉花糖" : "小云朵", BytesOf(Sha256(secret_))[0]);
}

}  // namespace lumaloo
