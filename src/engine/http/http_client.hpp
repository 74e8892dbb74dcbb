#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"

namespace lumaloo {

/// No answer came: no connection, a failed handshake, the time limit, an answer that is too long.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpRequest {
    /// Only http and https. TLS is 1.2 or later, and the certificate is always verified.
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    /// A header with an empty value is sent too.
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 15;
    size_t maxAnswerBytes = size_t{8} << 20;
    /// Off by default: a redirect would carry the headers to another host.
    bool followRedirects = false;
    bool httpsOnly = false;
    /// Told now and then how many bytes have come, and how many are expected (0 when unknown).
    std::function<void(size_t received, size_t expected)> onProgress;
};

struct HttpResponse {
    bool Succeeded() const { return status >= 200 && status <= 299; }

    int status = 0;
    std::string body;
};

/// Web requests that no frame waits for: they are moved along once a frame, on the main thread.
class HttpClient : public Service<HttpClient> {
public:
    HttpClient();
    ~HttpClient();

    /// Any status is an answer; no answer is an HttpError. A request that was sent runs to its end even
    /// when the task that waits for it is stopped.
    Task<HttpResponse> Send(HttpRequest request);
    /// Holds up the frame until the answer or the time limit.
    HttpResponse SendBlocking(HttpRequest request);

    /// For addresses at this origin ("https://host:port"), this certificate is the one authority.
    void TrustCertificate(std::string origin, std::string pem);

    size_t InFlight() const;
    /// Holds up the frame until every request has ended: for simulated time.
    void FinishAll();

    /// Lets a test stand between the game and the network: it gets each request and a task that would
    /// really send it, and may answer, fail, delay or garble as it likes.
    std::function<Task<HttpResponse>(HttpRequest request, Task<HttpResponse> send)> interceptor;

private:
    class Transfer;

    Task<HttpResponse> SendDirectly(HttpRequest request);
    std::shared_ptr<Transfer> Begin(HttpRequest request);
    void Poll(int waitMilliseconds);

    void* multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    std::vector<std::pair<std::string, std::string>> certificatesByOrigin_;
};

}  // namespace lumaloo
