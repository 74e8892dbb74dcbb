#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "net/game_server/packet.hpp"

namespace lumaloo {

class IHTTPUtil;

/// Gets the reply. Without success it gets the server's error reply or, when there is none, the packet
/// that was sent.
using HttpHandler = std::function<void(const Packet& receiveData, bool bSuccess)>;

/// Request and reply over HTTP. One request at a time is under way, from `Send` to the `Tick` that
/// hands its outcome to its handler; nothing is ever sent again. Main thread only.
class HTTPManager {
public:
    enum NET_RESULT_TYPE { NET_SUCCESS, NET_ERROR_TIMEOUT, NET_ERROR_MSGFORMAT, NET_ERROR_TRANSLATE };

    /// `thread` picks the back end: `HttpUtil` when true, else `VantorWebRequestUtil`.
    explicit HTTPManager(bool thread);
    HTTPManager(const HTTPManager&) = delete;
    HTTPManager& operator=(const HTTPManager&) = delete;
    ~HTTPManager();

    /// For the requests from now on; `relativeUrl` is not used.
    void SetServerUrl(std::string url, std::string_view relativeUrl);

    /// False when a request is under way or the packet has no message. Else the handler is called once.
    bool Send(Packet packet, HttpHandler handler);
    bool Send(int opcode, GameMessagePtr message, bool background, HttpHandler handler);

    /// Delivers the request that has ended, if one has. Its handler may send the next.
    void Tick();

    bool Sending() const { return sending_; }
    size_t GetResultCount() const { return result_ ? 1 : 0; }
    /// Forgets the request under way: its handler is never called.
    void CleanCatch();

    /// Hears the code and the text of the server's error replies.
    std::function<void(const std::string& code, const std::string& text)> netErrorHandle;
    /// A request that locked the screen has ended, and its handler comes next.
    Signal<> onUnlockScreen;

private:
    struct Request {
        Packet packet;
        HttpHandler handler;
    };
    struct Result {
        NET_RESULT_TYPE type;
        Packet reply;
    };

    void SessionCompleted(bool success, std::string_view bytes);
    static Result ReadReply(bool success, std::string_view bytes);
    void Deliver(const Request& request, const Result& result) const;
    static void HttpError(const Packet& packet, const HttpHandler& handler, NET_RESULT_TYPE type);

    std::unique_ptr<IHTTPUtil> httpUtil_;
    bool sending_ = false;
    std::optional<Request> request_;
    /// Never there without its request.
    std::optional<Result> result_;
};

}  // namespace lumaloo
