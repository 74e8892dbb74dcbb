#include "server/http/connection.hpp"

#include <array>
#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/exchange.hpp"

namespace lumaloo::server {
namespace {

constexpr size_t kReadBytes = 16 * 1024;
constexpr size_t kLargestWriteBytes = 64 * 1024;
/// A file is read in pieces of a TLS record each.
constexpr size_t kFilePieceBytes = 16 * 1024;
/// A connection's share of a turn on a thread, before it must let the others have theirs.
constexpr size_t kRequestsEachTurn = 4;
constexpr size_t kBytesEachTurn = 64 * 1024;

}  // namespace

Connection::Connection(int socket, const ConnectionServices& services)
    : socket_(socket), services_(services) {}

void Connection::FreeTls::operator()(ssl_st* tls) const {
    SSL_free(tls);
}

Connection::~Connection() {
    const bool owed = services_.roster.Leave(place_);
    tls_.reset();
    services_.files.Close(socket_, owed);
    // What a failed call of this connection left must not be read as another's.
    ERR_clear_error();
}

void Connection::Start() {
    const bool admitted = services_.roster.Admit(place_, socket_);
    const int yes = 1;
    if (!admitted || setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes) != 0) {
        Close();
        return;
    }
    SetDeadline(services_.limits.idle);
    // A client usually speaks as soon as it has connected, and then needs no wait.
    char first = 0;
    if (recv(socket_, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 1) {
        Greet();
    } else {
        WaitFor(Need::Readable, &Connection::Greet);
    }
}

void Connection::Greet() {
    ConnectionRoster::Touch(place_);
    if (!services_.tls) {
        AwaitRequest();
        return;
    }
    tls_.reset(SSL_new(services_.tls));
    if (!tls_ || SSL_set_fd(tls_.get(), socket_) != 1) {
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
    size_t ignored = 0;
    const Need need = AfterTls(SSL_do_handshake(tls_.get()), ignored);
    if (need != Need::Nothing) {
        WaitFor(need, &Connection::Handshake);
        return;
    }
    ConnectionRoster::Touch(place_);
    AwaitRequest();
}

void Connection::OnReady() {
    turnRequests_ = 0;
    turnBytes_ = 0;
    (this->*next_)();
}

void Connection::AwaitRequest() {
    ExpectRequest();
    Read();
}

void Connection::ExpectRequest() {
    wentOn_ = false;
    if (input_.empty()) {
        // What an earlier request left behind is let go while the connection waits.
        std::string().swap(input_);
        stage_ = Stage::Idle;
        SetDeadline(services_.limits.idle);
    } else {
        stage_ = Stage::Reading;
        requestBegun_ = Clock::now();
        SetDeadline(services_.limits.request);
    }
}

bool Connection::TurnIsOver() const {
    return turnRequests_ >= kRequestsEachTurn || turnBytes_ >= kBytesEachTurn;
}

void Connection::Read() {
    for (;;) {
        // The framing looks only at what has come since it last looked.
        const Framing framing = framer_.Advance(input_, services_.limits.requestBytes);
        if (framing.refusal) {
            Refuse(*framing.refusal);
            return;
        }
        if (framing.length > 0) {
            // Being ready to write puts the connection behind those that are ready already, or holds it
            // until its client reads what it has been sent.
            if (TurnIsOver()) {
                WaitFor(Need::Writable, &Connection::Read);
                return;
            }
            // Requests that came together are answered in a loop, so that the stack does not grow.
            if (Serve(framing.length) != Progress::Done) return;
            ExpectRequest();
            continue;
        }
        // The answers held for the requests in hand leave before the connection waits for more.
        if (!output_.empty()) {
            if (Flush() != Progress::Done) return;
            ExpectRequest();
        }
        if (framing.expectsContinue && !wentOn_ && GoOn() != Progress::Done) return;
        std::array<char, kReadBytes> bytes;
        size_t received = 0;
        const Need need = Receive(bytes.data(), bytes.size(), received);
        if (need != Need::Nothing) {
            WaitFor(need, &Connection::Read);
            return;
        }
        ConnectionRoster::Touch(place_);
        if (stage_ == Stage::Idle) {
            stage_ = Stage::Reading;
            requestBegun_ = Clock::now();
            SetDeadline(services_.limits.request);
        }
        input_.append(bytes.data(), received);
    }
}

Connection::Progress Connection::Serve(size_t length) {
    stage_ = Stage::Serving;
    regular_ = true;
    // The server's own work has no deadline: it is carried out whole.
    place_.ClearDeadline();
    ConnectionRoster::SetBusy(place_, true);
    const std::string request = input_.substr(0, length);
    input_.erase(0, length);
    framer_.Reset();
    Exchange::Answer answer;
    services_.loop.BeginAnswer();
    try {
        answer = services_.exchange.Respond(request);
    } catch (const std::exception&) {
        answer = {.closeAfter = true};
    }
    services_.loop.EndAnswer();
    ConnectionRoster::SetBusy(place_, false);
    ++turnRequests_;

    // After the answers held for the requests before it, of which none has begun to leave.
    if (output_.empty()) {
        output_ = std::move(answer.bytes);
    } else {
        output_ += answer.bytes;
    }
    file_ = answer.file ? std::make_unique<FileStream>(FileStream{std::move(*answer.file)}) : nullptr;
    closeAfter_ |= answer.closeAfter;
    stage_ = Stage::Writing;
    SetDeadline(services_.limits.write);
    // While more requests are in hand and the turn goes on, the answer is held, so that the answers of
    // requests that came together leave in one write: a write each costs a TLS record, a packet and a
    // wake-up of the client each.
    if (!file_ && !closeAfter_ && !input_.empty() && !TurnIsOver() && output_.size() < kBytesEachTurn)
        return Progress::Done;
    return Flush();
}

Connection::Progress Connection::GoOn() {
    wentOn_ = true;
    output_ = Exchange::GoOn();
    sent_ = 0;
    stage_ = Stage::GoingOn;
    SetDeadline(services_.limits.write);
    const Progress progress = Flush();
    if (progress == Progress::Done) ResumeRequest();
    return progress;
}

void Connection::ResumeRequest() {
    // Back to the body, within the request's own allowance.
    stage_ = Stage::Reading;
    place_.SetDeadline(requestBegun_ + services_.limits.request);
}

void Connection::Refuse(HttpStatus status) {
    regular_ = true;
    // Whatever else was sent cannot be read one way only.
    input_.clear();
    // After the answers held for the requests before it.
    output_ += Exchange::Refusal(status);
    closeAfter_ = true;
    stage_ = Stage::Writing;
    SetDeadline(services_.limits.write);
    Flush();
}

void Connection::Write() {
    const bool interim = stage_ == Stage::GoingOn;
    if (Flush() != Progress::Done) return;
    if (!interim) {
        AwaitRequest();
        return;
    }
    ResumeRequest();
    Read();
}

Connection::Progress Connection::Flush() {
    for (;;) {
        if (sent_ == output_.size()) {
            if (!file_) break;
            if (!NextPiece()) {
                if (file_->sent == file_->body.Size()) break;
                // The file was cut short or changed: what is left of it is not what the head promised.
                Close();
                return Progress::Closed;
            }
        }
        if (turnBytes_ >= kBytesEachTurn) {
            WaitFor(Need::Writable, &Connection::Write);
            return Progress::Waiting;
        }
        size_t sent = 0;
        const Need need =
            Send(output_.data() + sent_, std::min(output_.size() - sent_, kLargestWriteBytes), sent);
        if (need != Need::Nothing) {
            WaitFor(need, &Connection::Write);
            return Progress::Waiting;
        }
        sent_ += sent;
        turnBytes_ += static_cast<uint32_t>(sent);
        SetDeadline(services_.limits.write);
        // A client that takes its answer is not idle, however long the answer.
        ConnectionRoster::Touch(place_);
    }
    std::string().swap(output_);
    sent_ = 0;
    file_.reset();
    if (closeAfter_) {
        if (tls_) SSL_shutdown(tls_.get());
        shutdown(socket_, SHUT_WR);
        stage_ = Stage::Lingering;
        SetDeadline(services_.limits.linger);
        Linger();
        return Progress::Closed;
    }
    return Progress::Done;
}

bool Connection::NextPiece() {
    if (file_->sent >= file_->body.Size()) return false;
    if (!file_->body.Read(file_->sent, kFilePieceBytes, output_)) return false;
    file_->sent += output_.size();
    sent_ = 0;
    return true;
}

void Connection::Linger() {
    for (;;) {
        std::array<char, kReadBytes> bytes;
        size_t received = 0;
        const Need need = AfterPlain([&] { return recv(socket_, bytes.data(), bytes.size(), 0); },
                                     Need::Readable, received);
        if (need == Need::Readable) {
            WaitFor(need, &Connection::Linger);
            return;
        }
        dropped_ += static_cast<uint32_t>(received);
        if (need == Need::End || dropped_ > services_.limits.requestBytes) break;
    }
    Close();
}

void Connection::Close() {
    services_.owner.Release(*this);
}

Connection::Need Connection::Receive(char* bytes, size_t size, size_t& received) {
    if (tls_) {
        ERR_clear_error();
        return AfterTls(SSL_read(tls_.get(), bytes, static_cast<int>(size)), received);
    }
    return AfterPlain([&] { return recv(socket_, bytes, size, 0); }, Need::Readable, received);
}

Connection::Need Connection::Send(const char* bytes, size_t size, size_t& sent) {
    if (tls_) {
        ERR_clear_error();
        return AfterTls(SSL_write(tls_.get(), bytes, static_cast<int>(size)), sent);
    }
    return AfterPlain([&] { return send(socket_, bytes, size, MSG_NOSIGNAL); }, Need::Writable, sent);
}

Connection::Need Connection::AfterTls(int result, size_t& moved) {
    moved = static_cast<size_t>(std::max(result, 0));
    if (result > 0) return Need::Nothing;
    switch (SSL_get_error(tls_.get(), result)) {
        case SSL_ERROR_WANT_READ: return Need::Readable;
        case SSL_ERROR_WANT_WRITE: return Need::Writable;
        default: return Need::End;
    }
}

Connection::Need Connection::AfterPlain(const std::function<ssize_t()>& move, Need whenBlocked,
                                        size_t& moved) {
    ssize_t count = 0;
    do {
        count = move();
    } while (count < 0 && errno == EINTR);
    moved = static_cast<size_t>(std::max<ssize_t>(count, 0));
    if (count > 0) return Need::Nothing;
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? whenBlocked : Need::End;
}

void Connection::WaitFor(Need need, Step then) {
    if (need == Need::End) {
        Close();
        return;
    }
    next_ = then;
    services_.loop.Watch(
        socket_, *this,
        need == Need::Readable ? EventLoop::Readiness::Readable : EventLoop::Readiness::Writable,
        regular_ ? EventLoop::Standing::Regular : EventLoop::Standing::Newcomer);
}

void Connection::SetDeadline(std::chrono::milliseconds allowance) {
    place_.SetDeadline(Clock::now() + allowance);
}

}  // namespace lumaloo::server
