#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lumaloo {

/// A plain HTTP peer on a free loopback port that gives every request the same bytes, right or wrong.
class LoopbackPeer {
public:
    /// With an empty answer it stays silent until the caller hangs up.
    explicit LoopbackPeer(std::string answer);
    ~LoopbackPeer();

    /// A well-formed answer. Each extra header line ends in "\r\n".
    static std::string Answer(int status, std::string_view body, std::string_view headers = "");

    /// Ends in "/".
    const std::string& Url() const { return url_; }
    /// As they came, head and body.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    std::string answer_;
    int listener_;
    std::string url_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace lumaloo
