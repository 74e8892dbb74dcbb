#include "raw_client.hpp"

#include <httplib.h>

#include "engine/crypto/encoding.hpp"

namespace lumaloo {
namespace {

constexpr size_t kPieceBytes = 80;
constexpr int kPatienceSeconds = 60;

size_t PathStart(const std::string& address) {
    const size_t scheme = address.find("://");
    return scheme == std::string::npos ? 0 : address.find('/', scheme + 3);
}

RawClient::Json AnswerOf(const httplib::Result& result) {
    return result && result->status == 200 ? RawClient::Json::parse(result->body) : RawClient::Json();
}

}  // namespace

RawClient::RawClient(const std::string& address, const std::string& certificateFile, bool keepAlive)
    : http_(std::make_unique<httplib::Client>(address.substr(0, PathStart(address)))) {
    signal(SIGPIPE, SIG_IGN);
    http_->set_ca_cert_path(certificateFile);
    http_->set_keep_alive(keepAlive);
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(kPatienceSeconds);
}

RawClient::RawClient(RawClient&&) noexcept = default;
RawClient::~RawClient() = default;

void RawClient::SetPatience(std::chrono::milliseconds patience) {
    http_->set_connection_timeout(patience);
    http_->set_read_timeout(patience);
    http_->set_write_timeout(patience);
}

std::optional<std::string> RawClient::Download(const std::string& address) {
    const httplib::Result result = http_->Get(address.substr(PathStart(address)));
    return result && result->status == 200 ? std::optional(result->body) : std::nullopt;
}

int RawClient::Head(const std::string& address) {
    const httplib::Result result = http_->Head(address.substr(PathStart(address)));
    return result ? result->status : 0;
}

RawClient::Json RawClient::Get(const std::string& pathBelowApi) {
    return AnswerOf(http_->Get("/api/" + pathBelowApi, {{"token", token}}));
}

RawClient::Json RawClient::Post(const std::string& body) {
    return AnswerOf(
        http_->Post("/api/advertising/interfaceProcessor", {{"token", token}}, body, "application/json"));
}

RawClient::Json RawClient::Call(const std::string& route, const Json& record) {
    return Post(Envelope(route, record).dump());
}

void RawClient::FetchKey() {
    const Json key = Get("pno/getsignaturekey").at("data");
    publicKey_ = RsaKey::FromPem(key.at("public_key").get<std::string>());
    signature = key.at("signature");
    timestamp = key.at("timestamp");
}

RawClient::Json RawClient::Register(const std::string& deviceId, const std::string& invitation) {
    Json user = Get("account/register?user_invite=" + invitation + "&device_id=" + deviceId).at("data");
    token = user.at("token");
    return user;
}

RawClient::Json RawClient::Encipher(const std::string& text) const {
    Json pieces = Json::array();
    for (size_t start = 0; start < text.size(); start += kPieceBytes) {
        pieces.push_back(ToBase64(publicKey_.value().Encrypt(text.substr(start, kPieceBytes))));
    }
    return pieces;
}

RawClient::Json RawClient::Envelope(const std::string& route, const Json& record) const {
    const size_t slash = route.find('/');
    const Json words = {
        {"controller", route.substr(0, slash)}, {"api_name", route.substr(slash + 1)}, {"request", "post"}};
    return {{"data", Encipher(record.dump())},
            {"copies_data", Encipher(words.dump())},
            {"signature", signature},
            {"timestamp", timestamp}};
}

}  // namespace lumaloo
