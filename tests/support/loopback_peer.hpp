#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/tcp_peer.hpp"

namespace lumaloo {

/// A plain HTTP peer on a free loopback port that gives every request the same bytes, right or wrong.
class LoopbackPeer {
public:
    /// With an empty answer it stays silent until the caller hangs up.
    explicit LoopbackPeer(std::string answer);
    ~LoopbackPeer();

    /// A well-formed answer. Each extra header line ends in "\r\n".
    static std::string Answer(int status, std::string_view body, std::string_view headers = "");

    /// Queues an answer that one request gets in place of the usual one.
    void AnswerOnce(std::string answer);

    /// Ends in "/".
    const std::string& Url() const { return url_; }
    /// As they came, head and body.
    std::vector<std::string> Requests() const;
    std::string LastBody() const;

private:
    void Serve();
    std::string ReadRequest() const;
    /// Notes the request, and gives its answer.
    std::string Note(std::string request);

    std::string answer_;
    TcpPeer tcp_;
    std::string url_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::deque<std::string> queuedAnswers_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace lumaloo
