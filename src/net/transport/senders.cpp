#include "net/transport/senders.hpp"

#include "engine/core/log.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "engine/routines/wait.hpp"
#include "net/transport/device_facts.hpp"
#include "net/transport/login_token.hpp"

namespace lumaloo::HttpHelper {
namespace {

constexpr char kEnvelopePath[] = "advertising/interfaceProcessor";
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.11 (KHTML, like Gecko) Chrome/23.0.1271.95 "
    "Safari/537.11";
constexpr double kRetryPauseSeconds = 0.5;
constexpr int kGetAttempts = 3;

enum class Token { Omitted, Sent };

struct KeptAddress : Service<KeptAddress> {
    std::string baseUrl;
};

std::string StatusName(int status) {
    switch (status) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 500: return "InternalServerError";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        default: return std::to_string(status);
    }
}

/// The server expects these headers beside the standard ones, under exactly these names.
HttpRequest ApiRequest(std::string url, Token token) {
    HttpRequest request{.url = std::move(url),
                        .headers = {{"Method", "Post"},
                                    {"KeepAlive", "false"},
                                    {"UserAgent", kUserAgent},
                                    {"ContentType", "application/json;charset=UTF-8"}},
                        .httpsOnly = true};
    if (token == Token::Sent) request.headers.emplace_back("token", LoginToken::Get());
    return request;
}

/// The body of a success. Any other status is logged and gives nothing.
Task<std::optional<std::string>> Exchange(HttpRequest request) {
    request.timeoutSeconds = Settings::Instance().Number("api.timeout_seconds");
    HttpResponse response = co_await HttpClient::Instance().Send(std::move(request));
    if (response.Succeeded()) co_return std::move(response.body);
    Log::Warning("请求失败：{}", StatusName(response.status));
    co_return std::nullopt;
}

Task<std::string> Get(std::string api, std::string query, Token token) {
    try {
        const std::string url = Device().GetNetWorkLink() + api + (query.empty() ? "" : "?" + query);
        co_return (co_await Exchange(ApiRequest(url, token))).value_or("");
    } catch (const std::exception& error) {
        Log::Warning("{}: {}", api, error.what());
    }
    co_return "";
}

}  // namespace

const std::string& BaseUrl() {
    std::string& baseUrl = KeptAddress::Instance().baseUrl;
    if (baseUrl.empty()) baseUrl = Device().GetNetWorkLink();
    return baseUrl;
}

Task<std::string> DoPostCorvelEncryDataHasToken(std::string json) {
    HttpRequest request = ApiRequest(BaseUrl() + kEnvelopePath, Token::Sent);
    request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    request.body = std::move(json);
    co_return (co_await Exchange(std::move(request))).value_or("");
}

Task<std::string> DoPostCorvelNoToken(std::string api, std::string parms) {
    return Get(std::move(api), std::move(parms), Token::Omitted);
}

Task<std::string> DoPostCorvelHasToken(std::string api, std::string parms) {
    return Get(std::move(api), std::move(parms), Token::Sent);
}

Task<std::string> SendWithRetries(std::function<HttpRequest()> makeRequest, int attempts) {
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) co_await RealSeconds(kRetryPauseSeconds);
        try {
            if (std::optional<std::string> body = co_await Exchange(makeRequest()))
                co_return std::move(*body);
        } catch (const std::exception& error) {
            Log::Warning("API接收到的数据报错：{}", error.what());
        }
    }
    co_return "";
}

Task<std::string> DoGetByTencent(std::string path) {
    return SendWithRetries(
        [path] { return HttpRequest{.url = path, .headers = {{"ContentType", "text/plain"}}}; },
        kGetAttempts);
}

}  // namespace lumaloo::HttpHelper
