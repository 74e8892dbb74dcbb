#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/http/http_client.hpp"

namespace lumaloo {

/// Hears how a request ended: with the reply's bytes, or without success and without bytes.
using SessionHandler = std::function<void(bool success, std::string_view bytes)>;

/// A way to post envelopes, one at a time.
class IHTTPUtil {
public:
    virtual ~IHTTPUtil() = default;

    /// True when the request was started. It then ends in exactly one call of the session handler,
    /// whatever goes wrong, unless the back end is destroyed first.
    virtual bool Send(std::string bytes) = 0;
    virtual void Init(std::string url, SessionHandler sessionCompleted) = 0;
};

/// What the back ends share: the address, the one request in flight, and its one completion.
class PostingBackEnd : public IHTTPUtil, public Tracked {
public:
    bool Send(std::string bytes) override;
    void Init(std::string url, SessionHandler sessionCompleted) override;

    bool IsBusy() const { return needReceive_; }

protected:
    /// Adds the back end's headers and time limit.
    virtual void Prepare(HttpRequest& request) const = 0;
    virtual bool Accepts(const HttpResponse& response) const = 0;

private:
    Task<> Post(HttpRequest request);
    void UpdataCompleted(const HttpResponse& response, std::string_view transportError);

    std::string url_;
    SessionHandler sessionCompleted_;
    bool needReceive_ = false;
};

/// The game's own back end: it shows the access value, and takes status 200 only.
class VantorWebRequestUtil : public PostingBackEnd {
private:
    void Prepare(HttpRequest& request) const override;
    bool Accepts(const HttpResponse& response) const override;
};

/// The same for pay requests, whose replies go to the payment manager.
class PayWebRequestUtil final : public VantorWebRequestUtil {};

/// A plain back end: no headers of its own, any status of success, and a time limit to choose.
class HttpWebClient : public PostingBackEnd {
public:
    static constexpr int kDefaultTimeoutSeconds = 10;

    int Timeout() const { return timeoutSeconds_; }
    /// Zero or less sets the default.
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }

private:
    void Prepare(HttpRequest& request) const override { request.timeoutSeconds = timeoutSeconds_; }
    bool Accepts(const HttpResponse& response) const override { return response.Succeeded(); }

    int timeoutSeconds_ = kDefaultTimeoutSeconds;
};

/// The plain back end with a limit of half a minute.
class ShortWebClient : public HttpWebClient {
public:
    static constexpr int kTimeoutSeconds = 30;

    ShortWebClient() { SetTimeout(kTimeoutSeconds); }
};

/// The channel's other back end, which says so in the log when it is busy.
class HttpUtil final : public ShortWebClient {
public:
    bool Send(std::string bytes) override;
};

}  // namespace lumaloo
