#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/system_info.hpp"
#include "engine/json/record.hpp"
#include "engine/routines/task.hpp"
#include "net/ciphers/private_key_mng.hpp"
#include "net/transport/device_facts.hpp"

// A second way to post: the request is signed with the message key, enciphered with the key of the
// hour, and sent as a form. Nothing in the game posts this way, and the API server has no route for it.
namespace lumaloo {

/// The base of the requests that travel this way.
struct BaseModel {
    RECORD((int64_t, timestamp), (std::string, signature))

    template <std::derived_from<BaseModel> Model>
    static std::string GetJson(const Model& model) {
        return WriteRecord(model);
    }

    /// Signs and stamps the model, and gives its JSON enciphered.
    template <std::derived_from<BaseModel> Model>
    static std::string GetJsonByAes(Model& model) {
        model.Sign(ToJson(model));
        return PrivateKeyMng::EncryptByAES(GetJson(model));
    }

private:
    void Sign(const Json& fields);
};

struct C_VisitorLogin : BaseModel {
    RECORD_EXTENDING(BaseModel, (std::string, VantorUniID, SystemInfo::Instance().deviceUniqueIdentifier),
                     (std::string, LastLoginTime, std::to_string(Clock::Instance().UnixMilliseconds())),
                     (std::string, ChannelName, Device().GetChanl()), (std::string, MobileMft),
                     (std::string, MobileModel), (std::string, SyVersion))
};

/// A sample, for trying a server's check of the signature.
struct ModelTest1 : BaseModel {
    RECORD_EXTENDING(BaseModel, (int, x, 1), (int, y, 2), (int, z, 3), (int, w, 4), (std::string, h, "h"),
                     (std::string, s, "s"), (std::string, t, "t"))
};

namespace HttpHelper {

Task<std::string> PostSignedForm(std::string path, std::function<std::string()> signAndEncipher,
                                 int attempts);

/// Posts the model to a path under the base address, signing it afresh for each of at most
/// `requestCount` attempts. Gives the answer's text, or the empty text when all fail.
template <std::derived_from<BaseModel> Model>
Task<std::string> DoPostByAes(std::string path, Model model, int requestCount) {
    return PostSignedForm(
        std::move(path), [model]() mutable { return BaseModel::GetJsonByAes(model); }, requestCount);
}

}  // namespace HttpHelper
}  // namespace lumaloo
