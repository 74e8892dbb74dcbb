#include "server/api/api.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/crypto/digest.hpp"
#include "server/api/routes.hpp"
#include "server/http/answer_waits.hpp"

namespace lumaloo::server {
namespace {

constexpr std::string_view kEnvelopePath = "advertising/interfaceProcessor";
/// Each piece costs a private-key operation. The game's longest request has seven.
constexpr size_t kMostPieces = 16;

/// The one answer to every envelope that cannot be read: a choice of answers would help to break the key.
constexpr const char* kUnreadable = "请求无法解析";
constexpr const char* kNoSuchRoute = "接口不存在";
constexpr const char* kBadSignature = "签名无效或已过期，请重试";

constexpr std::array kPlainRoutes = {Route{"pno/getsignaturekey", SignatureKey, Access::Open},
                                     Route{"account/register", Register, Access::Open},
                                     Route{"prv/userInfoExtends", Wallet}};

HttpReply Reply(Code code, const std::string& message, int64_t nowSeconds, Json data = nullptr) {
    const Json answer = {{"code", static_cast<int>(code)},
                         {"msg", message},
                         {"time", std::to_string(nowSeconds)},
                         {"data", std::move(data)}};
    return {.contentType = "application/json; charset=utf-8",
            .body = answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

std::vector<std::string> PiecesOf(const Json& envelope, const char* name) {
    const auto pieces = envelope.find(name);
    Require(
        pieces != envelope.end() && pieces->is_array() && pieces->size() <= kMostPieces &&
            std::all_of(pieces->begin(), pieces->end(), [](const Json& piece) { return piece.is_string(); }),
        kUnreadable);
    return pieces->get<std::vector<std::string>>();
}

/// Anything but an object when the text is no JSON.
Json Parse(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

}  // namespace

void Call::RequireSignature(std::string_view signature, int64_t timestamp) const {
    Require(SecretsMatch(signature, keys.Sign(timestamp)) &&
                nowSeconds - timestamp <= config.login.signatureLifeSeconds,
            kBadSignature);
}

struct Api::Request {
    /// Takes the signature from those members of the record, when the route needs one.
    void ReadSignature(const Json& from, const char* signatureName, const char* timestampName) {
        if (route.access == Access::Open) return;
        const Fields fields(from);
        Require(fields.Has(signatureName) && fields.Has(timestampName), kBadSignature);
        signature = fields.Text(signatureName);
        timestamp = fields.Integer(timestampName);
    }

    Route route;
    Json record;
    std::string signature;
    int64_t timestamp = 0;
};

Api::Api(const Services& services) : services_(services) {
    for (const Routes& topic : {AccountRoutes(), ChannelRoutes(), AdRoutes(), RewardRoutes(), WalletRoutes(),
                                WithdrawalRoutes(), TeamRoutes()}) {
        for (const Route& route : topic) routes_.emplace(route.name, route);
    }
}

HttpReply Api::Serve(const HttpCall& http, int64_t nowSeconds) const {
    const std::string_view path = std::string_view(http.path).substr(kRoot.size());
    try {
        if (http.isPost && path == kEnvelopePath) return Run(OpenEnvelope(http.body), http.token, nowSeconds);
        const auto* route = std::ranges::find(kPlainRoutes, path, &Route::name);
        if (!http.isPost && route != kPlainRoutes.end())
            return Run(ReadQuery(*route, http), http.token, nowSeconds);
    } catch (const Refusal& refusal) {
        return Reply(refusal.code, refusal.what(), nowSeconds);
    }
    HttpReply reply = Reply(Code::Failure, kNoSuchRoute, nowSeconds);
    reply.status = HttpStatus::NotFound;
    return reply;
}

Api::Request Api::OpenEnvelope(const std::string& body) const {
    const Json envelope = Parse(body);
    const std::vector<std::string> recordPieces = PiecesOf(envelope, "data");
    const std::vector<std::string> routePieces = PiecesOf(envelope, "copies_data");
    Json record = Parse(services_.keys.Decipher(recordPieces).value_or(""));
    const Json routeRecord = Parse(services_.keys.Decipher(routePieces).value_or(""));
    Require(record.is_object() && routeRecord.is_object(), kUnreadable);

    const Fields words(routeRecord);
    const auto route = routes_.find(words.Text("controller") + "/" + words.Text("api_name"));
    Require(route != routes_.end(), kNoSuchRoute);
    Request request{route->second, std::move(record)};
    request.ReadSignature(envelope, "signature", "timestamp");
    return request;
}

Api::Request Api::ReadQuery(const Route& route, const HttpCall& http) {
    Request request{route, Json::object()};
    for (const auto& [name, value] : http.query) request.record[name] = value;
    request.ReadSignature(request.record, "Signature", "SignatureTimestamp");
    return request;
}

HttpReply Api::Run(const Request& request, const std::string& token, int64_t nowSeconds) const {
    const Access access = request.route.access;
    Call call{services_, nowSeconds, Fields(request.record), token};
    if (access != Access::Open) call.RequireSignature(request.signature, request.timestamp);

    Json data;
    {
        // The thread waits for the database, and then mostly for the disk.
        const AnswerWaits waits;
        Transaction transaction(call.database);
        call.player = call.OpenAccounts().FindByToken(token).value_or(Player());
        if (access >= Access::AnyPlayer && call.player.id == 0) {
            throw Refusal("登陆信息已过期，请重新登陆！", Code::LoginExpired);
        }
        Require(access != Access::Player || !call.player.locked, "账号异常，请联系客服！");
        data = request.route.answer(call);
        transaction.Commit();
    }
    return Reply(call.code, call.message, nowSeconds, std::move(data));
}

}  // namespace lumaloo::server
