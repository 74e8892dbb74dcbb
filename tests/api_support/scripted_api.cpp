#include "api_support/scripted_api.hpp"

#include "engine/core/clock.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/components.hpp"
#include "net/transport/envelope.hpp"
#include "net/transport/signature_key.hpp"

namespace lumaloo {
namespace {

const RsaKey& ServerKey() {
    static const RsaKey kKey = RsaKey::Generate(2048);
    return kKey;
}

std::string Decipher(const Json& pieces) {
    std::string text;
    for (const Json& piece : pieces.Items()) text += ServerKey().Decrypt(FromBase64(piece.AsText()));
    return text;
}

SentRequest Open(HttpRequest request) {
    SentRequest sent{.http = request,
                     .path = ReplaceAll(request.url, ScriptedApi::kAddress, ""),
                     .atSeconds = Clock::Instance().RealSeconds()};
    if (sent.path == "advertising/interfaceProcessor") {
        const Json envelope = Json::Parse(request.body.value());
        const Json route = Json::Parse(Decipher(envelope["copies_data"]));
        sent.route = route["controller"].AsText() + "/" + route["api_name"].AsText();
        sent.json = Decipher(envelope["data"]);
    }
    return sent;
}

HttpResponse TakeFirst(std::deque<HttpResponse>& script) {
    HttpResponse first = std::move(script.front());
    script.pop_front();
    return first;
}

Task<HttpResponse> Deliver(HttpResponse response) {
    co_await NextFrame();
    if (response.status == ScriptedApi::kNoConnection) throw HttpError("No connection");
    co_return response;
}

}  // namespace

std::optional<std::string> SentRequest::Header(std::string_view name) const {
    for (const auto& [header, value] : http.headers) {
        if (header == name) return value;
    }
    return std::nullopt;
}

ScriptedApi::ScriptedApi() {
    // Some routines show notices.
    RegisterFoundationComponents();
    HttpClient::Instance().interceptor = [this](HttpRequest request, Task<HttpResponse> /*send*/) {
        return Deliver(Answer(std::move(request)));
    };
}

ScriptedApi::~ScriptedApi() {
    if (World::Exists()) HttpClient::Instance().interceptor = nullptr;
}

HttpResponse ScriptedApi::Answer(HttpRequest request) {
    SentRequest opened = Open(std::move(request));
    if (opened.path == HttpHelper::kSignatureKeyPath) {
        keyFetches.push_back(std::move(opened));
        return keyReplies.empty() ? IssueKey() : TakeFirst(keyReplies);
    }
    sent.push_back(std::move(opened));
    return replies.empty() ? HttpResponse{.status = 500} : TakeFirst(replies);
}

HttpResponse ScriptedApi::IssueKey() const {
    Json key;
    key.Set("public_key", ServerKey().PublicPem())
        .Set("timestamp", Clock::Instance().UnixSeconds() - keyAgeSeconds)
        .Set("signature", "signature-" + std::to_string(keyFetches.size()));
    return {200, Json().Set("code", 1).Set("data", key).Dump()};
}

}  // namespace lumaloo
