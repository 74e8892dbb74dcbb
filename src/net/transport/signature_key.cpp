#include "net/transport/signature_key.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "net/transport/senders.hpp"

namespace lumaloo::HttpHelper {
namespace {

constexpr int64_t kKeyLifeSeconds = 270;

}  // namespace

Task<bool> GetSignaturekey() {
    try {
        const std::string reply = co_await DoPostCorvelHasToken(kSignatureKeyPath);
        SignatureKeyCache::Instance().record = ReadRecord<S_GetSignaturekey>(reply);
        co_return true;
    } catch (const std::exception& error) {
        Log::Warning("获取签名Error:{}", error.what());
    }
    co_return false;
}

Task<S_GetSignaturekey_Data> FreshSignatureKey() {
    // A refusal is cached like any answer, but holds no key; kept for good, it would fail every call.
    const Maybe<S_GetSignaturekey>& cached = SignatureKeyCache::Instance().record;
    if (!cached || !cached->data) co_await GetSignaturekey();
    if (SignatureKeyCache::Key().timestamp + kKeyLifeSeconds < Clock::Instance().UnixSeconds()) {
        co_await GetSignaturekey();
    }
    co_return SignatureKeyCache::Key();
}

Task<std::string> GetSignPublicKey() {
    co_return (co_await FreshSignatureKey()).public_key;
}

Task<std::string> GetSignSignature() {
    co_return (co_await FreshSignatureKey()).signature;
}

Task<int> GetSignTimestamp() {
    co_return (co_await FreshSignatureKey()).timestamp;
}

}  // namespace lumaloo::HttpHelper
