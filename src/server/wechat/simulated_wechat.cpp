/*
 * Plays WeChat's part for logins and payouts by computing each answer from the arguments, without
 * stored state. The same secret therefore yields the same openId, and the same order and amount
 * yield the same bill, as BillPayer asks.
 */
#include "server/wechat/simulated_wechat.hpp"

#include <fmt/core.h>

#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "server/books/money.hpp"

namespace lumaloo::server {
namespace {

constexpr std::string_view kCodePrefix = "sim.";
constexpr size_t kFewestSecretDigits = 32, kMostSecretDigits = 64;
constexpr size_t kLongestNicknameBytes = 96;
constexpr size_t kOpenIdBytes = 14, kNicknameTagBytes = 2;

}  // namespace

std::optional<WeChatUser> SimulatedWeChat::Check(std::string_view code) {
    if (!code.starts_with(kCodePrefix)) return {};
    code.remove_prefix(kCodePrefix.size());
    const std::string_view secret = code.substr(0, code.find('.'));
    // Without a nickname, a secret of 32 digits would ask for position 33 of a text of 32, and
    // substr would throw; the minimum turns that into an empty nickname.
    const std::string_view nickname = code.substr(std::min(secret.size() + 1, code.size()));
    if (secret.size() < kFewestSecretDigits || secret.size() > kMostSecretDigits ||
        secret.find_first_not_of("0123456789abcdef") != std::string_view::npos ||
        nickname.size() > kLongestNicknameBytes) {
        return {};
    }
    const std::string digest = Sha256(secret);
    // Fourteen bytes become an openId of 28 digits, two bytes a name tag of 4.
    return WeChatUser{
        ToLowerHex(digest.substr(0, kOpenIdBytes)),
        nickname.empty() ? "小羊" + ToUpperHex(digest.substr(0, kNicknameTagBytes)) : std::string(nickname)};
}

Bill SimulatedWeChat::Open(std::string_view orderNumber, int64_t fen, std::string_view) {
    return {.number = fmt::format("SIM{}", orderNumber),
            .merchant = "simulated",
            .package = fmt::format("sim.{}.{}", orderNumber, YuanText(fen))};
}

}  // namespace lumaloo::server
