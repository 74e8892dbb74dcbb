/*
 * Runs HTTP requests on one libcurl multi handle, without threads of its own. Begin starts a
 * Transfer and shares it between the list and the caller; Poll moves all transfers on, records
 * their results and drops the ended ones from the list. A task waits frame by frame while the
 * frame-start handler polls, and a blocking call polls by itself. A transfer whose task is dropped
 * stays in the list until it ends.
 */
#include "engine/http/http_client.hpp"

#include <curl/curl.h>

#include "engine/core/log.hpp"
#include "engine/routines/wait.hpp"

namespace lumaloo {
namespace {

constexpr int kPollMilliseconds = 50;

}  // namespace

class HttpClient::Transfer {
public:
    Transfer(HttpRequest request, const std::string* certificate) : request_(std::move(request)) {
        const char* protocols = request_.httpsOnly ? "https" : "http,https";
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocols);
        // The same list applies to redirects, so an https-only request cannot be led on to plain
        // http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        Set(CURLOPT_FOLLOWLOCATION, long{request_.followRedirects});
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        // To libcurl zero means no limit. A timeout of 0.0004 seconds would be cut to 0, so it is
        // raised to 1 millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeoutSeconds * 1000)));
        // Keeps libcurl from using signals for its timeouts, which does not go well with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // On a kept connection that has died the library sends again by itself, which no payment may.
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer, so a Transfer must stay at its address; Begin creates it in
        // a shared_ptr for that.
        Set(CURLOPT_WRITEDATA, this);
        if (certificate) Trust(*certificate);
        if (request_.body) {
            // With the size given, libcurl does not look for a closing zero byte. It does not copy
            // the body either, which therefore stays in request_.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
            Set(CURLOPT_POSTFIELDS, request_.body->data());
        }
        SetHeaders();
    }

    CURL* Handle() const { return easy_.get(); }
    bool Ended() const { return result_.has_value(); }
    void End(CURLcode result) { result_ = result; }

    void ReportProgress() const {
        if (!request_.onProgress) return;
        curl_off_t expected = 0;
        curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // An unknown length is reported as -1 and passed on as 0.
        request_.onProgress(body_.size(), std::max<curl_off_t>(expected, 0));
    }

    HttpResponse TakeResponse() {
        // Receive refuses bytes beyond the limit, and libcurl reports that as a write error.
        if (result_ == CURLE_WRITE_ERROR) throw HttpError("The answer is too long");
        if (result_ != CURLE_OK) throw HttpError(curl_easy_strerror(result_.value()));
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // An error status such as 404 is an ordinary response here. The body is moved out, so this
        // works only once.
        return {static_cast<int>(status), std::move(body_)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void Trust(std::string pem) {
        // libcurl takes a copy, because pem is gone when this method returns.
        curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &blob);
        // The default file and folder are cleared, so that the given certificate replaces them and
        // is not just added.
        Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void SetHeaders() {
        const auto add = [this](const std::string& line) {
            // A line break would end this header and begin another.
            if (line.find_first_of("\r\n") != std::string::npos)
                throw HttpError("A header holds a line break");
            // The list is released before the append, which returns its head, so it has one owner
            // throughout. The first call starts from null.
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        };
        // To the library "name;" means an empty value, and "name:" that the header is not to be sent.
        for (const auto& [name, value] : request_.headers) {
            std::string line = name;
            add(line.append(value.empty() ? ";" : ": ").append(value));
        }
        // Removes the header with which libcurl may ask for leave before it sends a larger body,
        // and then wait for the answer.
        add("Expect:");
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, Transfer* transfer) {
        // Returning less than count makes libcurl end the transfer. The unnamed size is always 1,
        // so count is in bytes.
        if (transfer->body_.size() + count > transfer->request_.maxAnswerBytes) return 0;
        transfer->body_.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
    // Declared after the request and the headers and so destroyed before them, as the handle
    // points into both.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
    std::string body_;
    std::optional<CURLcode> result_;
};

HttpClient::HttpClient() : multi_(curl_multi_init()) {
    World::Current().onFrameStart.Connect(*this, [this] { Poll(0); });
}

HttpClient::~HttpClient() {
    // Each handle has to leave the multi handle before either is cleaned up.
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->Handle());
    curl_multi_cleanup(multi_);
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    // Gets a copy, because an interceptor receives the request itself along with this task.
    Task<HttpResponse> send = SendDirectly(request);
    return interceptor ? interceptor(std::move(request), std::move(send)) : std::move(send);
}

Task<HttpResponse> HttpClient::SendDirectly(HttpRequest request) {
    const std::shared_ptr<Transfer> transfer = Begin(std::move(request));
    // Progress is reported from here, so that it stops with the task.
    while (!transfer->Ended()) {
        co_await NextFrame();
        transfer->ReportProgress();
    }
    co_return transfer->TakeResponse();
}

HttpResponse HttpClient::SendBlocking(HttpRequest request) {
    // Other transfers move on during this wait too.
    const std::shared_ptr<Transfer> transfer = Begin(std::move(request));
    while (!transfer->Ended()) Poll(kPollMilliseconds);
    return transfer->TakeResponse();
}

void HttpClient::TrustCertificate(std::string origin, std::string pem) {
    // The slash ends the host name, so an origin does not match a longer host that begins with the
    // same letters.
    certificatesByOrigin_.emplace_back(std::move(origin) + "/", std::move(pem));
}

size_t HttpClient::InFlight() const {
    return transfers_.size();
}

void HttpClient::FinishAll() {
    while (!transfers_.empty()) Poll(kPollMilliseconds);
}

std::shared_ptr<HttpClient::Transfer> HttpClient::Begin(HttpRequest request) {
    const std::string* certificate = nullptr;
    for (const auto& [origin, pem] : certificatesByOrigin_) {
        // The search goes on after a match, so the certificate added last for an origin wins.
        if (request.url.starts_with(origin)) certificate = &pem;
    }
    auto transfer = std::make_shared<Transfer>(std::move(request), certificate);
    if (curl_multi_add_handle(multi_, transfer->Handle()) != CURLM_OK)
        throw HttpError("The request cannot start");
    return transfers_.emplace_back(std::move(transfer));
}

void HttpClient::Poll(int waitMilliseconds) {
    if (transfers_.empty()) return;
    int count = 0;
    // Waits until there is something to do or the time is up; the work itself is done by the next
    // call.
    if (waitMilliseconds > 0) curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr);
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // Copied out because the message is no longer valid once its handle is removed.
        CURL* handle = message->easy_handle;
        for (const auto& transfer : transfers_) {
            if (transfer->Handle() == handle) transfer->End(message->data.result);
        }
        curl_multi_remove_handle(multi_, handle);
    }
    // Only the list lets go here. Whoever began the transfer still holds it and can take the
    // response.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Ended(); });
}

}  // namespace lumaloo
