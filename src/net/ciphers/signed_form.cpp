#include "net/ciphers/signed_form.hpp"

#include <algorithm>

#include "engine/crypto/encoding.hpp"
#include "engine/http/http_client.hpp"
#include "net/transport/login_token.hpp"
#include "net/transport/query_string.hpp"
#include "net/transport/senders.hpp"

namespace lumaloo {
namespace {

/// The form's fields: channel, version and the enciphered model.
struct SignedForm {
    RECORD((std::string, c, Device().GetChanl()), (std::string, v, Device().GetVersion()),
           (std::string, param))
};

HttpRequest FormRequest(const std::string& path, std::string cipherText) {
    HttpRequest request{
        .url = HttpHelper::BaseUrl() + path,
        .body = ObjectExtensions::ToFullQueryString(SignedForm{.param = std::move(cipherText)}),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                    {"ContentType", "multipart/form-data"}},
        .httpsOnly = true};
    if (std::string token = LoginToken::Get(); !token.empty())
        request.headers.emplace_back("Jwt", std::move(token));
    return request;
}

}  // namespace

void BaseModel::Sign(const Json& fields) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : fields.Members()) {
        if (name != "signature" && name != "timestamp") entries.push_back(name + "=" + value.AsText());
    }
    // The names are ASCII and all differ, so bytes sort as the server's UTF-16 units do.
    std::ranges::sort(entries);
    for (std::string& entry : entries) entry = PercentEncode(entry);
    signature = PrivateKeyMng::GetMd5(Join(entries, "&") + ":" + PrivateKeyMng::GetMSGKey());
    timestamp = Clock::Instance().UnixSeconds();
}

Task<std::string> HttpHelper::PostSignedForm(std::string path, std::function<std::string()> signAndEncipher,
                                             int attempts) {
    return SendWithRetries([=] { return FormRequest(path, signAndEncipher()); }, attempts);
}

}  // namespace lumaloo
