#include "support/loopback_peer.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumaloo {
namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length:";
    const size_t head = request.find(kEndOfHead);
    if (head == std::string::npos) return false;
    const size_t length = request.find(kLength);
    const size_t bodyBytes = length < head ? std::stoul(request.substr(length + kLength.size())) : 0;
    return request.size() >= head + kEndOfHead.size() + bodyBytes;
}

bool ReceiveMore(int connection, std::string& bytes) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
}

}  // namespace

LoopbackPeer::LoopbackPeer(std::string answer)
    : answer_(std::move(answer)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    thread_ = std::thread([this] { Serve(); });
}

LoopbackPeer::~LoopbackPeer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackPeer::Answer(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(),
                       body);
}

std::vector<std::string> LoopbackPeer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackPeer::Serve() {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection)) {
        std::string request;
        while (!IsWhole(request) && ReceiveMore(connection, request)) continue;
        {
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request);
        }
        send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        while (answer_.empty() && ReceiveMore(connection, request)) continue;
    }
}

}  // namespace lumaloo
