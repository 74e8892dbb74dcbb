#include "net/game_server/http/http_manager.hpp"

#include "engine/core/log.hpp"
#include "net/game_server/http/back_ends.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "net/game_server/message_codec.hpp"
#include "net/game_server/messages/handshake.pb.h"

namespace lumaloo {
namespace {

std::unique_ptr<IHTTPUtil> MakeBackEnd(bool thread) {
    if (thread) return std::make_unique<HttpUtil>();
    return std::make_unique<VantorWebRequestUtil>();
}

std::string_view FailureText(HTTPManager::NET_RESULT_TYPE type) {
    switch (type) {
        case HTTPManager::NET_ERROR_MSGFORMAT: return "Message Format Error: 底层传输协议格式异常";
        case HTTPManager::NET_ERROR_TRANSLATE:
            return "Message Translate Error: 服务器通信协议异常！请检查通信协议是否为最新";
        default: return "Mask time over";
    }
}

}  // namespace

HTTPManager::HTTPManager(bool thread) : httpUtil_(MakeBackEnd(thread)) {
    SetServerUrl("", "");
}

HTTPManager::~HTTPManager() = default;

void HTTPManager::SetServerUrl(std::string url, std::string_view /*relativeUrl*/) {
    httpUtil_->Init(std::move(url), std::bind_front(&HTTPManager::SessionCompleted, this));
    sending_ = false;
}

bool HTTPManager::Send(Packet packet, HttpHandler handler) {
    if (sending_ || result_) {
        Log::Error("时机不对 sending:{}", OpcodeName(packet.nOpCode));
        return false;
    }
    std::optional<std::string> envelope = PacketBundle::ToMsg(packet.nOpCode, packet.kBody);
    if (!envelope) return false;

    // The request is noted first, because one that cannot even start ends inside the back end's Send.
    // When the back end is still busy with a request to an earlier address, that one keeps its place.
    if (!handler) handler = [](const Packet&, bool) {};
    std::optional<Request> earlier = std::exchange(request_, Request{std::move(packet), std::move(handler)});
    sending_ = true;
    if (httpUtil_->Send(std::move(*envelope))) return true;
    sending_ = false;
    request_ = std::move(earlier);
    return false;
}

bool HTTPManager::Send(int opcode, GameMessagePtr message, bool background, HttpHandler handler) {
    Packet packet(opcode, std::move(message));
    packet.background = background;
    return Send(std::move(packet), std::move(handler));
}

void HTTPManager::SessionCompleted(bool success, std::string_view bytes) {
    sending_ = false;
    if (request_) result_ = ReadReply(success, bytes);
}

HTTPManager::Result HTTPManager::ReadReply(bool success, std::string_view bytes) {
    if (!success) {
        Log::Error("Msg Error: 网络底层错误");
        return {NET_ERROR_TIMEOUT};
    }
    try {
        std::optional<Packet> reply = PacketBundle::ToObject(bytes);
        if (!reply) return {NET_ERROR_MSGFORMAT};
        return {NET_SUCCESS, std::move(*reply)};
    } catch (const MessageError& error) {
        Log::Error("Msg Error: 数据转换错误 {}", error.what());
        return {NET_ERROR_TRANSLATE};
    }
}

void HTTPManager::Tick() {
    // One at most: a handler that sends again whenever it fails must not hold up the frame.
    if (!result_) return;
    const Request request = std::exchange(request_, std::nullopt).value();
    const Result result = std::exchange(result_, std::nullopt).value();
    Deliver(request, result);
}

void HTTPManager::Deliver(const Request& request, const Result& result) const {
    if (!request.packet.background) onUnlockScreen.Emit();
    if (result.type != NET_SUCCESS) return HttpError(request.packet, request.handler, result.type);

    const auto error = result.reply.BodyAs<Com::Communication::ErrorMessage>();
    if (error) {
        Log::Error("{}:{}", error->code(), error->msg());
        if (netErrorHandle) netErrorHandle(error->code(), error->msg());
    }
    request.handler(result.reply, error == nullptr);
}

void HTTPManager::HttpError(const Packet& packet, const HttpHandler& handler, NET_RESULT_TYPE type) {
    Log::Error("{}", FailureText(type));
    handler(packet, false);
}

void HTTPManager::CleanCatch() {
    request_.reset();
    result_.reset();
}

}  // namespace lumaloo
