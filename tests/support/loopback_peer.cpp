/*
 * Plays an HTTP server from a background thread that takes one client at a time: accept, read the
 * request, note it, write an answer, then go round to the next accept, which hangs up on the
 * client. The test's thread reads the noted requests and queues answers under the same mutex that
 * the serving thread takes.
 */
#include "support/loopback_peer.hpp"

#include <fmt/core.h>

namespace lumaloo {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLength = "Content-Length:";

}  // namespace

// The thread starts inside the initializer list, so `thread_` must stay the last member: `Serve`
// uses the flag, the mutex and the queue at once.
LoopbackPeer::LoopbackPeer(std::string answer)
    : answer_(std::move(answer)),
      url_(fmt::format("http://127.0.0.1:{}/", tcp_.Port())),
      thread_([this] { Serve(); }) {}

LoopbackPeer::~LoopbackPeer() {
    // Set before the listener stops, so that the loop ends when `Accept` fails instead of
    // spinning.
    stopping_ = true;
    tcp_.StopListening();
    thread_.join();
}

std::string LoopbackPeer::Answer(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(),
                       body);
}

void LoopbackPeer::AnswerOnce(std::string answer) {
    const std::scoped_lock lock(mutex_);
    queuedAnswers_.push_back(std::move(answer));
}

std::vector<std::string> LoopbackPeer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::string LoopbackPeer::LastBody() const {
    const std::scoped_lock lock(mutex_);
    // With no request yet, the index wraps round to the largest value and `at` throws.
    const std::string& request = requests_.at(requests_.size() - 1);
    return request.substr(request.find(kEndOfHead) + kEndOfHead.size());
}

void LoopbackPeer::Serve() {
    while (!stopping_) {
        if (!tcp_.Accept()) continue;
        const std::string answer = Note(ReadRequest());
        // An empty answer sends nothing. The reads below then hold the connection until one comes
        // back empty.
        tcp_.Write(answer);
        while (answer.empty() && !tcp_.Read(1).empty()) continue;
    }
}

std::string LoopbackPeer::ReadRequest() const {
    std::string head;
    // Read byte by byte, so that no part of the body is taken before its length is known.
    while (!head.ends_with(kEndOfHead)) {
        const std::string byte = tcp_.Read(1);
        if (byte.empty()) return head;
        head += byte;
    }
    const size_t length = head.find(kLength);
    // `stoul` skips the space and stops at the line's end: "Content-Length: 12\r\n" reads 12 more
    // bytes.
    return length == std::string::npos ? head
                                       : head + tcp_.Read(std::stoul(head.substr(length + kLength.size())));
}

std::string LoopbackPeer::Note(std::string request) {
    const std::scoped_lock lock(mutex_);
    // Noted before the answer is written, so a client that has its answer finds its request in
    // `Requests`.
    requests_.push_back(std::move(request));
    if (queuedAnswers_.empty()) return answer_;
    std::string answer = std::move(queuedAnswers_.front());
    queuedAnswers_.pop_front();
    return answer;
}

}  // namespace lumaloo
