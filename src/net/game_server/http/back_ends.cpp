#include "net/game_server/http/back_ends.hpp"

#include "engine/core/log.hpp"
#include "engine/files/settings.hpp"
#include "engine/routines/scheduler.hpp"

namespace lumaloo {
namespace {

constexpr int kStatusOk = 200;
/// Long enough for any server, yet a silent one cannot hold the channel for ever.
constexpr double kPatienceSeconds = 120;

}  // namespace

void PostingBackEnd::Init(std::string url, SessionHandler sessionCompleted) {
    url_ = std::move(url);
    sessionCompleted_ = std::move(sessionCompleted);
}

bool PostingBackEnd::Send(std::string bytes) {
    if (needReceive_) return false;
    HttpRequest request{.url = url_, .body = std::move(bytes)};
    Prepare(request);
    needReceive_ = true;
    Spawn(*this, Post(std::move(request)));
    return true;
}

Task<> PostingBackEnd::Post(HttpRequest request) {
    HttpResponse response;
    std::string transportError;
    try {
        if (request.url.empty()) throw HttpError("There is no server address");
        response = co_await HttpClient::Instance().Send(std::move(request));
    } catch (const HttpError& error) {
        transportError = error.what();
    }
    UpdataCompleted(response, transportError);
}

void PostingBackEnd::UpdataCompleted(const HttpResponse& response, std::string_view transportError) {
    needReceive_ = false;
    const bool success = Accepts(response);
    if (!success) {
        Log::Error("UpdataCompleted error: {}{}{}", response.status, transportError.empty() ? "" : ", ",
                   transportError);
    }
    // A copy, because the handler may replace itself or destroy this back end.
    if (const SessionHandler handler = sessionCompleted_) handler(success, success ? response.body : "");
}

void VantorWebRequestUtil::Prepare(HttpRequest& request) const {
    // The body is not JSON, but this is the type that the server expects to be named.
    request.headers = {{"Content-Type", "application/json"},
                       {"CLEARANCE", Settings::Instance().Text("game_server.clearance")}};
    request.timeoutSeconds = kPatienceSeconds;
}

bool VantorWebRequestUtil::Accepts(const HttpResponse& response) const {
    return response.status == kStatusOk;
}

bool HttpUtil::Send(std::string bytes) {
    if (IsBusy()) Log::Error("webClient.IsBusy！！！！！！！！ ");
    return ShortWebClient::Send(std::move(bytes));
}

}  // namespace lumaloo
