#pragma once

#include <string>

#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"
#include "net/transport/answers.hpp"

namespace lumaloo {

/// What the server issues for making envelopes: its public key as PEM text, and a signature with the
/// time of its issue in Unix seconds.
struct S_GetSignaturekey_Data {
    RECORD((std::string, public_key), (int, timestamp), (std::string, signature))
};

/// The answer that issues the signature key.
struct S_GetSignaturekey : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (std::string, defaultName, "api"), (std::string, controller, "pno"),
                     (std::string, api_name, "getsignaturekey"), (int, requestType, 1),
                     (Maybe<S_GetSignaturekey_Data>, data))
};

class SignatureKeyCache : public Service<SignatureKeyCache> {
public:
    /// The cached key, however old. Throws a MissingError when there is none.
    static const S_GetSignaturekey_Data& Key() { return *Instance().record->data; }

    Maybe<S_GetSignaturekey> record;
};

/// The query of the wallet's plain GET. Making one throws when no key is cached.
struct C_Corvel_Base {
    RECORD((std::string, PublicKey, SignatureKeyCache::Key().public_key),
           (std::string, Signature, SignatureKeyCache::Key().signature),
           (int, SignatureTimestamp, SignatureKeyCache::Key().timestamp))
};

namespace HttpHelper {

inline constexpr char kSignatureKeyPath[] = "pno/getsignaturekey";

/// Replaces the cached record; an empty reply empties the cache. False, with the cache as it was,
/// when the reply cannot be read.
Task<bool> GetSignaturekey();

/// The cached key, fetched first when there is none or it is too old. Throws when none can be had.
Task<S_GetSignaturekey_Data> FreshSignatureKey();
Task<std::string> GetSignPublicKey();
Task<std::string> GetSignSignature();
Task<int> GetSignTimestamp();

}  // namespace HttpHelper
}  // namespace lumaloo
