#include "server/http/connection.hpp"

#include <array>
#include <cerrno>

#include <asio/defer.hpp>
#include <asio/post.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include "server/http/exchange.hpp"
#include "server/http/framing.hpp"
#include "server/http/loop_threads.hpp"

namespace lumaloo::server {
namespace {

constexpr size_t kReadBytes = 16 * 1024;
constexpr size_t kLargestWriteBytes = 64 * 1024;

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, const ConnectionServices& services)
    : socket_(std::move(socket)),
      executor_(socket_.get_executor()),
      services_(services),
      tls_(nullptr, &SSL_free) {}

Connection::~Connection() {
    services_.roster.Leave(place_);
    // What a failed call of this connection left must not be read as another's.
    ERR_clear_error();
}

void Connection::Start() {
    using Why = ConnectionRoster::Why;
    const bool admitted = services_.roster.Admit(place_, [weak = weak_from_this(), executor = executor_](Why why) {
        asio::post(executor, [weak, why] {
            const std::shared_ptr<Connection> self = weak.lock();
            // It may have moved on since the sweep.
            if (self && (why == Why::Dropped || self->place_.Overdue(Clock::now()))) self->Close();
        });
    });
    asio::error_code error;
    if (admitted) socket_.non_blocking(true, error);
    if (admitted && !error) socket_.set_option(asio::ip::tcp::no_delay(true), error);
    if (!admitted || error) {
        Close();
        return;
    }
    SetDeadline(services_.limits.idle);
    // A client usually speaks as soon as it has connected, and then needs no wait.
    char first = 0;
    if (recv(socket_.native_handle(), &first, 1, MSG_PEEK | MSG_DONTWAIT) == 1) {
        Greet();
    } else {
        WaitFor(Need::Readable, &Connection::Greet);
    }
}

void Connection::Greet() {
    services_.roster.Touch(place_);
    if (!services_.tls) {
        AwaitRequest();
        return;
    }
    tls_.reset(SSL_new(services_.tls));
    if (!tls_ || SSL_set_fd(tls_.get(), socket_.native_handle()) != 1) {
        Close();
        return;
    }
    // The buffers of an idle connection are given back, which is most of what one costs.
    SSL_set_mode(tls_.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE |
                                 SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_accept_state(tls_.get());
    stage_ = Stage::Handshake;
    SetDeadline(services_.limits.request);
    Handshake();
}

void Connection::Handshake() {
    ERR_clear_error();
    const int result = SSL_do_handshake(tls_.get());
    const Need need = result == 1 ? Need::Nothing : NeedAfterTls(result);
    if (need != Need::Nothing) {
        WaitFor(need, &Connection::Handshake);
        return;
    }
    services_.roster.Touch(place_);
    AwaitRequest();
}

void Connection::AwaitRequest() {
    stage_ = Stage::Idle;
    if (input_.empty()) {
        // What an earlier request left behind is let go while the connection waits.
        std::string().swap(input_);
        SetDeadline(services_.limits.idle);
    } else {
        stage_ = Stage::Reading;
        SetDeadline(services_.limits.request);
    }
    Read();
}

void Connection::Read() {
    for (;;) {
        if (const std::optional<Framing> framing = FrameRequest(input_)) {
            if (framing->length > services_.limits.requestBytes) break;
            closeAfter_ = framing->malformed;
            Serve(framing->length);
            return;
        }
        if (input_.size() > services_.limits.requestBytes) break;
        std::array<char, kReadBytes> bytes;
        size_t received = 0;
        const Need need = Receive(bytes.data(), bytes.size(), received);
        if (need != Need::Nothing) {
            WaitFor(need, &Connection::Read);
            return;
        }
        services_.roster.Touch(place_);
        if (stage_ == Stage::Idle) {
            stage_ = Stage::Reading;
            SetDeadline(services_.limits.request);
        }
        input_.append(bytes.data(), received);
    }
    Close();
}

void Connection::Serve(size_t length) {
    stage_ = Stage::Serving;
    // The server's own work has no deadline: it is carried out whole.
    place_.ClearDeadline();
    services_.roster.SetBusy(place_, true);
    const std::string request = input_.substr(0, length);
    input_.erase(0, length);
    Exchange::Answer answer;
    services_.threads.BeginAnswer();
    try {
        answer = services_.exchange.Respond(request);
    } catch (const std::exception&) {
        answer = {.closeAfter = true};
    }
    services_.threads.EndAnswer();
    Answer(std::move(answer.bytes), answer.closeAfter);
}

void Connection::Answer(std::string bytes, bool closeAfter) {
    services_.roster.SetBusy(place_, false);
    output_ = std::move(bytes);
    sent_ = 0;
    closeAfter_ |= closeAfter;
    stage_ = Stage::Writing;
    SetDeadline(services_.limits.write);
    Write();
}

void Connection::Write() {
    while (sent_ < output_.size()) {
        size_t sent = 0;
        const Need need =
            Send(output_.data() + sent_, std::min(output_.size() - sent_, kLargestWriteBytes), sent);
        if (need != Need::Nothing) {
            WaitFor(need, &Connection::Write);
            return;
        }
        sent_ += sent;
        SetDeadline(services_.limits.write);
    }
    std::string().swap(output_);
    if (closeAfter_) {
        if (tls_) SSL_shutdown(tls_.get());
        Close();
        return;
    }
    services_.roster.Touch(place_);
    // Through the loop, so that a client that sends one request after another takes turns with the
    // others, and the stack does not grow with each.
    asio::defer(executor_, [self = shared_from_this()] {
        if (self->stage_ != Stage::Closed) self->AwaitRequest();
    });
}

void Connection::Close() {
    if (stage_ == Stage::Closed) return;
    stage_ = Stage::Closed;
    services_.roster.Leave(place_);
    asio::error_code ignored;
    socket_.close(ignored);
}

Connection::Need Connection::Receive(char* bytes, size_t size, size_t& received) {
    if (tls_) {
        ERR_clear_error();
        const int count = SSL_read(tls_.get(), bytes, static_cast<int>(size));
        received = static_cast<size_t>(std::max(count, 0));
        return count > 0 ? Need::Nothing : NeedAfterTls(count);
    }
    for (;;) {
        const ssize_t count = recv(socket_.native_handle(), bytes, size, 0);
        if (count > 0) {
            received = static_cast<size_t>(count);
            return Need::Nothing;
        }
        if (count < 0 && errno == EINTR) continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Need::Readable : Need::End;
    }
}

Connection::Need Connection::Send(const char* bytes, size_t size, size_t& sent) {
    if (tls_) {
        ERR_clear_error();
        const int count = SSL_write(tls_.get(), bytes, static_cast<int>(size));
        sent = static_cast<size_t>(std::max(count, 0));
        return count > 0 ? Need::Nothing : NeedAfterTls(count);
    }
    for (;;) {
        const ssize_t count = send(socket_.native_handle(), bytes, size, MSG_NOSIGNAL);
        if (count > 0) {
            sent = static_cast<size_t>(count);
            return Need::Nothing;
        }
        if (count < 0 && errno == EINTR) continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Need::Writable : Need::End;
    }
}

Connection::Need Connection::NeedAfterTls(int result) {
    switch (SSL_get_error(tls_.get(), result)) {
        case SSL_ERROR_WANT_READ: return Need::Readable;
        case SSL_ERROR_WANT_WRITE: return Need::Writable;
        default: return Need::End;
    }
}

void Connection::WaitFor(Need need, Step then) {
    if (need == Need::End) {
        Close();
        return;
    }
    const auto wait = need == Need::Readable ? asio::socket_base::wait_read : asio::socket_base::wait_write;
    socket_.async_wait(wait, [self = shared_from_this(), then](const asio::error_code& error) {
        if (!error && self->stage_ != Stage::Closed) (self.get()->*then)();
    });
}

void Connection::SetDeadline(std::chrono::milliseconds allowance) {
    place_.SetDeadline(Clock::now() + allowance);
}

}  // namespace lumaloo::server
