#include "server/http/connection.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

namespace lumaloo::server {
namespace {

constexpr int64_t kAllowanceMilliseconds = 10'000;
constexpr size_t kAllowanceBytes = 64 * 1024;
constexpr size_t kLargestWriteBytes = 64 * 1024;

int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Connection::Connection(int socket, ssl_ctx_st* tls)
    : socket_(socket), secure_(tls != nullptr), tls_(tls ? SSL_new(tls) : nullptr, &SSL_free) {
    if (!secure_) return;
    broken_ = !tls_ || SSL_set_fd(tls_.get(), socket) != 1;
    if (!broken_) SSL_set_accept_state(tls_.get());
}

Connection::~Connection() {
    if (secure_ && !broken_) SSL_shutdown(tls_.get());
    ERR_clear_error();
}

void Connection::BeginRequest() {
    deadlineMilliseconds_ = SteadyMilliseconds() + kAllowanceMilliseconds;
    requestBytes_ = 0;
}

int Connection::Read(char* bytes, size_t size) {
    if (requestBytes_ > kAllowanceBytes) return -1;
    if (unread_.empty()) {
        const int count = Transfer(Direction::In, input_.data(), input_.size());
        if (count < 0) return -1;
        unread_ = {input_.data(), static_cast<size_t>(count)};
    }
    const size_t count = unread_.copy(bytes, size);
    unread_.remove_prefix(count);
    requestBytes_ += count;
    return static_cast<int>(count);
}

bool Connection::Flush() {
    for (size_t sent = 0; sent < output_.size() && !broken_;) {
        deadlineMilliseconds_ = SteadyMilliseconds() + kAllowanceMilliseconds;
        const size_t size = std::min(output_.size() - sent, kLargestWriteBytes);
        sent += std::max(0, Transfer(Direction::Out, output_.data() + sent, size));
    }
    output_.clear();
    return !broken_ && requestBytes_ <= kAllowanceBytes;
}

int Connection::Transfer(Direction direction, char* bytes, size_t size) {
    const bool reading = direction == Direction::In;
    while (!broken_) {
        if (secure_) {
            ERR_clear_error();
            const int count = reading ? SSL_read(tls_.get(), bytes, static_cast<int>(size))
                                      : SSL_write(tls_.get(), bytes, static_cast<int>(size));
            if (count > 0) return count;
            const int want = SSL_get_error(tls_.get(), count);
            broken_ = !(want == SSL_ERROR_WANT_READ && WaitFor(Direction::In)) &&
                      !(want == SSL_ERROR_WANT_WRITE && WaitFor(Direction::Out));
        } else {
            const ssize_t count =
                reading ? recv(socket_, bytes, size, 0) : send(socket_, bytes, size, MSG_NOSIGNAL);
            if (count > 0) return static_cast<int>(count);
            broken_ = count == 0 || errno != EAGAIN || !WaitFor(direction);
        }
    }
    return -1;
}

bool Connection::WaitFor(Direction direction) const {
    pollfd wanted{socket_, direction == Direction::In ? short{POLLIN} : short{POLLOUT}, 0};
    const int64_t leftMilliseconds = deadlineMilliseconds_ - SteadyMilliseconds();
    if (leftMilliseconds <= 0) return false;
    const int ready = poll(&wanted, 1, static_cast<int>(leftMilliseconds));
    return ready > 0 || (ready < 0 && errno == EINTR);
}

}  // namespace lumaloo::server
