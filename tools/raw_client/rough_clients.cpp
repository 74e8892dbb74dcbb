#include "rough_clients.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumaloo {
namespace {

using Clock = RoughClients::Clock;
using namespace std::chrono_literals;

/// Time-driven steps are taken in turns of this, so that a crowd of thousands costs little to wait on;
/// those that drip faster take turns of a quarter of their interval.
constexpr auto kTurn = 10ms;
/// A lane looks for new members and for its end at least this often.
constexpr auto kLongestWait = 50ms;
constexpr auto kRetryAfter = 100ms;
constexpr auto kResetPause = 10ms;
/// Beyond the server's allowance for a write that the client takes nothing of, after which a half-closed
/// connection is given up and made again.
constexpr auto kLongestHold = 20s;
/// A download reads this much each time, and its socket's window is this small, so that it lasts.
constexpr size_t kSipBytes = 4096;
constexpr auto kSipInterval = 250ms;
/// So many requests stay in flight on a pipelining connection, so that the server always has the next
/// one at hand; half of them are sent again at a time.
constexpr size_t kPipelineDepth = 2048;
/// The package, asked for so many times. A socket's buffer for writing grows to a few MB, so pages would
/// need more requests than fit in the window that the server offers, and the end of the writing side
/// would then never reach it. A package of a few MB overflows the buffers in a few requests.
constexpr size_t kHalfCloseRequests = 4;
/// A lane's connections under way at once, so that the server's queue of connections never overflows.
constexpr size_t kMostConnecting = 256;
constexpr size_t kReadBytes = 64 * 1024;
/// What a download reads at a call, as much as a socket's buffer for reading takes in a few of them.
constexpr size_t kDownloadReadBytes = 256 * 1024;
/// Beyond any head that the server sends, so that an answer that never ends its head fails.
constexpr size_t kMostHeadBytes = 64 * 1024;
constexpr size_t kKinds = static_cast<size_t>(RoughKind::Downloading) + 1;
constexpr size_t kLargestWriteBytes = 64 * 1024;

constexpr std::string_view kSmallRequest = "GET /time.asp HTTP/1.1\r\nHost: x\r\n\r\n";
constexpr std::string_view kDownloadRequest = "GET /uploads/game.apk HTTP/1.1\r\nHost: x\r\n\r\n";
/// A head that promises a body, and never ends: the padding after these lines is a field as good as any,
/// over and over, so that only the allowance for a head can refuse it.
constexpr std::string_view kDrippedHead =
    "POST /api/advertising/interfaceProcessor HTTP/1.1\r\nHost: crowd\r\nContent-Length: 100000\r\n";
constexpr std::string_view kPadField = "X-Pad: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n";
/// A whole head, and then a body of one-byte chunks without end.
constexpr std::string_view kChunkedHead =
    "POST /api/advertising/interfaceProcessor HTTP/1.1\r\nHost: crowd\r\nTransfer-Encoding: chunked\r\n\r\n";
constexpr std::string_view kSmallChunk = "1\r\nx\r\n";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string ClientHello(SSL_CTX* context) {
    const Owned<SSL> tls(SSL_new(context), &SSL_free);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), in, out);
    SSL_connect(tls.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    return {bytes, static_cast<size_t>(size)};
}

/// A kind that speaks TLS on a TLS port; the others send it bytes of their own.
bool ShakesHands(RoughKind kind) {
    return kind == RoughKind::Dripping || kind == RoughKind::ChunkDripping || kind == RoughKind::Pipelining ||
           kind == RoughKind::HalfClosing || kind == RoughKind::SlowDownloading ||
           kind == RoughKind::Asking || kind == RoughKind::Downloading;
}

bool Drips(RoughKind kind) {
    return kind == RoughKind::Handshaking || kind == RoughKind::Dripping || kind == RoughKind::ChunkDripping;
}

/// What a dripping connection sends: a beginning once, and then a part over and over.
struct DripStream {
    std::string_view once;
    std::string_view again;

    char At(size_t index) const {
        return index < once.size() ? once[index] : again[(index - once.size()) % again.size()];
    }
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The length that an answer's head gives its body, or nothing.
std::optional<size_t> ContentLength(std::string_view head) {
    static constexpr std::string_view kName = "\r\ncontent-length:";
    for (size_t at = head.find("\r\n"); at != std::string_view::npos; at = head.find("\r\n", at + 2)) {
        const std::string_view rest = head.substr(at);
        if (rest.size() < kName.size() || !std::equal(kName.begin(), kName.end(), rest.begin(),
                                                      [](char a, char b) { return a == Lower(b); }))
            continue;
        size_t length = 0;
        bool digits = false;
        for (const char c : rest.substr(kName.size())) {
            if (c == ' ') continue;
            if (c < '0' || c > '9') break;
            length = length * 10 + static_cast<size_t>(c - '0');
            digits = true;
        }
        return digits ? std::optional(length) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

struct RoughClients::Tally {
    std::atomic<int64_t> connections = 0, cuts = 0, failures = 0, answers = 0, hangUps = 0, bytesSent = 0,
                         bytesDripped = 0, bytesReceived = 0;
};

struct RoughClients::Member {
    enum class Phase { Waiting, Connecting, Shaking, Working, Holding };
    /// What a move of bytes came to.
    enum class Moved { Some, Blocked, Ended };

    Member(RoughKind kind, RoughTarget target, RoughDrip drip, Tally& tally, Clock::duration offset)
        : kind(kind), target(target), drip(drip), tally(tally), offset(offset) {}
    ~Member() { Close(); }

    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    void Close() {
        tls.reset();
        if (socket >= 0) close(socket);
        socket = -1;
        wanted = 0;
        output.clear();
        sent = 0;
        input.clear();
        read = 0;
        inFlight = 0;
        begun = false;
        bodyLeft = 0;
        inBody = false;
        dripped = 0;
    }

    /// Counts bytes received, for the kind and for this member.
    void Took(size_t bytes) {
        tally.bytesReceived += static_cast<int64_t>(bytes);
        received += static_cast<int64_t>(bytes);
    }

    /// Through TLS when there is a session, else straight to the socket. A blocked move notes what the
    /// socket must be ready for before it can go on.
    Moved Send(std::string_view bytes, size_t& moved) {
        if (tls) {
            ERR_clear_error();
            return AfterTls(SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())), moved);
        }
        blockedOn = POLLOUT;
        return AfterPlain(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), moved);
    }

    Moved Receive(char* bytes, size_t size, size_t& moved) {
        if (tls) {
            ERR_clear_error();
            return AfterTls(SSL_read(tls.get(), bytes, static_cast<int>(size)), moved);
        }
        blockedOn = POLLIN;
        return AfterPlain(recv(socket, bytes, size, 0), moved);
    }

    Moved AfterTls(int result, size_t& moved) {
        moved = static_cast<size_t>(std::max(result, 0));
        if (result > 0) return Moved::Some;
        switch (SSL_get_error(tls.get(), result)) {
            case SSL_ERROR_WANT_READ: blockedOn = POLLIN; return Moved::Blocked;
            case SSL_ERROR_WANT_WRITE: blockedOn = POLLOUT; return Moved::Blocked;
            default: return Moved::Ended;
        }
    }

    static Moved AfterPlain(ssize_t count, size_t& moved) {
        moved = static_cast<size_t>(std::max<ssize_t>(count, 0));
        if (count > 0) return Moved::Some;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Moved::Blocked
                                                                                        : Moved::Ended;
    }

    const RoughKind kind;
    const RoughTarget target;
    const RoughDrip drip;
    Tally& tally;
    /// Spreads the drips of a crowd over their interval.
    const Clock::duration offset;
    Phase phase = Phase::Waiting;
    Clock::time_point due = Clock::now();
    int socket = -1;
    Owned<SSL> tls{nullptr, &SSL_free};
    /// What the member waits for on its socket.
    short wanted = 0;
    short blockedOn = 0;
    bool seated = false;
    /// What is still to be sent, from `sent` on.
    std::string output;
    size_t sent = 0;
    /// Answers being read, from `read` on.
    std::string input;
    size_t read = 0;
    size_t inFlight = 0;
    /// Whether this download's first bytes came.
    bool begun = false;
    /// Of the package coming in, once its head has come.
    size_t bodyLeft = 0;
    bool inBody = false;
    /// How far a dripping one has come through what it sends, on this connection.
    size_t dripped = 0;
    int64_t rounds = 0;
    /// Over every connection that it has made, read from other threads.
    std::atomic<int64_t> received = 0;
};

/// A thread and the members that it drives.
class RoughClients::Lane {
public:
    Lane(RoughClients& owner, std::optional<CoreSet> cores) : owner_(owner), cores_(cores) {
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    void Give(std::unique_ptr<Member> member) {
        const std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(member));
    }

    /// The processor time that the thread has taken so far, in seconds.
    double ProcessorSeconds() {
        clockid_t clock{};
        timespec time{};
        if (pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 || clock_gettime(clock, &time) != 0)
            return 0;
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

private:
    using Phase = Member::Phase;
    using Moved = Member::Moved;

    void Run(const std::stop_token& stop) {
        if (cores_) cores_->HoldThisThread();
        std::vector<pollfd> waits;
        while (!stop.stop_requested()) {
            {
                const std::lock_guard lock(mutex_);
                for (auto& member : incoming_) members_.push_back(std::move(member));
                incoming_.clear();
            }
            Clock::time_point now = Clock::now();
            Clock::time_point next = now + kLongestWait;
            for (const auto& member : members_) {
                if (TimeDriven(*member) && member->due <= now) OnTime(*member, now);
                if (TimeDriven(*member)) next = std::min(next, std::max(member->due, now + TurnOf(*member)));
            }
            waits.resize(members_.size());
            for (size_t i = 0; i < members_.size(); ++i)
                waits[i] = {members_[i]->socket, members_[i]->wanted, 0};
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
                std::max(next - Clock::now(), Clock::duration()));
            poll(waits.data(), waits.size(), static_cast<int>(wait.count()));
            for (size_t i = 0; i < members_.size(); ++i) {
                if (waits[i].revents != 0 && waits[i].fd == members_[i]->socket) OnEvents(*members_[i]);
            }
        }
    }

    static bool TimeDriven(const Member& member) {
        switch (member.phase) {
            case Phase::Waiting:
            case Phase::Holding: return true;
            case Phase::Working:
                return Drips(member.kind) ||
                       (member.kind == RoughKind::SlowDownloading && member.output.empty());
            default: return false;
        }
    }

    static Clock::duration TurnOf(const Member& member) {
        return Drips(member.kind) ? std::min<Clock::duration>(kTurn, member.drip.interval / 4) : kTurn;
    }

    DripStream StreamOf(RoughKind kind) const {
        switch (kind) {
            case RoughKind::Dripping: return {kDrippedHead, kPadField};
            case RoughKind::ChunkDripping: return {kChunkedHead, kSmallChunk};
            // The start of a handshake goes straight to the socket, with no TLS of its own.
            default: return {{}, owner_.hello_};
        }
    }

    void OnTime(Member& member, Clock::time_point now) {
        switch (member.phase) {
            case Phase::Waiting: Open(member, now); return;
            case Phase::Holding:
                // The server has held it longer than it should have; it starts again.
                member.Close();
                member.phase = Phase::Waiting;
                member.due = now;
                return;
            default: break;
        }
        if (member.kind == RoughKind::SlowDownloading) {
            member.due = now + kSipInterval;
            Sip(member);
            return;
        }
        // One that has fallen behind does not catch up in a burst, and none drips while its start is
        // still on its way.
        member.due = std::max(member.due + member.drip.interval, now);
        if (!member.output.empty()) return;
        const char byte = StreamOf(member.kind).At(member.dripped);
        size_t sent = 0;
        if (member.Send({&byte, 1}, sent) == Moved::Ended) {
            Cut(member);
            return;
        }
        member.dripped += sent;
        member.tally.bytesSent += static_cast<int64_t>(sent);
        member.tally.bytesDripped += static_cast<int64_t>(sent);
    }

    void OnEvents(Member& member) {
        switch (member.phase) {
            case Phase::Connecting: Connected(member); return;
            case Phase::Shaking: Shake(member); return;
            case Phase::Holding: Cut(member); return;
            case Phase::Waiting: return;
            case Phase::Working: break;
        }
        switch (member.kind) {
            case RoughKind::Pipelining:
            case RoughKind::Asking: Pipeline(member); return;
            case RoughKind::Downloading: Download(member); return;
            case RoughKind::SlowDownloading:
                // Between its sips, only an error or a hang-up wakes a download.
                if (member.output.empty()) {
                    Cut(member);
                } else {
                    SendDownloadRequest(member);
                }
                return;
            default:
                if (!member.output.empty()) SendStart(member);
                if (member.socket >= 0) Discard(member);
                return;
        }
    }

    void Open(Member& member, Clock::time_point now) {
        if (connecting_ >= kMostConnecting) {
            member.due = now + kTurn;
            return;
        }
        member.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (member.socket < 0) {
            Failed(member, now);
            return;
        }
        const int yes = 1;
        setsockopt(member.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (member.kind == RoughKind::SlowDownloading || member.kind == RoughKind::HalfClosing) {
            // Before connecting, so that the window offered is small from the start.
            const int small = kSipBytes;
            setsockopt(member.socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(member.target.port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int result = connect(member.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (result != 0 && errno != EINPROGRESS) {
            Failed(member, now);
            return;
        }
        member.phase = Phase::Connecting;
        member.wanted = POLLOUT;
        ++connecting_;
        if (result == 0) Connected(member);
    }

    void Connected(Member& member) {
        --connecting_;
        member.phase = Phase::Working;
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(member.socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            Failed(member, Clock::now());
            return;
        }
        ++member.tally.connections;
        if (!member.target.tls || !ShakesHands(member.kind)) {
            Begin(member);
            return;
        }
        member.tls.reset(SSL_new(owner_.tls_.get()));
        SSL_set_fd(member.tls.get(), member.socket);
        SSL_set_mode(member.tls.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        // Many records at a call of the socket, which is most of what a pipeliner's answers cost it. Every
        // read goes on until TLS is blocked, so nothing read ahead is left waiting.
        SSL_set_read_ahead(member.tls.get(), 1);
        SSL_set_connect_state(member.tls.get());
        member.phase = Phase::Shaking;
        Shake(member);
    }

    void Shake(Member& member) {
        ERR_clear_error();
        size_t ignored = 0;
        switch (member.AfterTls(SSL_do_handshake(member.tls.get()), ignored)) {
            case Moved::Some: Begin(member); return;
            case Moved::Blocked: member.wanted = member.blockedOn; return;
            case Moved::Ended: Failed(member, Clock::now()); return;
        }
    }

    void Begin(Member& member) {
        member.phase = Phase::Working;
        member.wanted = POLLIN | POLLRDHUP;
        const Clock::time_point now = Clock::now();
        switch (member.kind) {
            case RoughKind::Idle: Seat(member); return;
            case RoughKind::Handshaking:
            case RoughKind::Dripping:
            case RoughKind::ChunkDripping: {
                Seat(member);
                member.due = now + member.offset;
                const DripStream stream = StreamOf(member.kind);
                for (; member.dripped < member.drip.startBytes; ++member.dripped)
                    member.output += stream.At(member.dripped);
                SendStart(member);
                return;
            }
            case RoughKind::Pipelining:
            case RoughKind::Asking:
                Seat(member);
                Pipeline(member);
                return;
            case RoughKind::Downloading:
                member.output = kDownloadRequest;
                Download(member);
                return;
            case RoughKind::HalfClosing: HalfClose(member); return;
            case RoughKind::Resetting: Reset(member, now); return;
            case RoughKind::SlowDownloading:
                member.output = kDownloadRequest;
                member.due = now;
                SendDownloadRequest(member);
                return;
        }
    }

    /// Whatever the server says goes unread; only its end counts.
    void Discard(Member& member) {
        std::array<char, kReadBytes> bytes;
        for (;;) {
            size_t received = 0;
            const Moved moved = member.Receive(bytes.data(), bytes.size(), received);
            member.Took(received);
            if (moved == Moved::Blocked) return;
            if (moved == Moved::Ended) {
                Cut(member);
                return;
            }
        }
    }

    /// Sends what is waiting: whether all of it went. One that ended has been cut.
    bool Flush(Member& member) {
        while (member.sent < member.output.size()) {
            size_t sent = 0;
            const Moved moved =
                member.Send(std::string_view(member.output).substr(member.sent, kLargestWriteBytes), sent);
            member.tally.bytesSent += static_cast<int64_t>(sent);
            member.sent += sent;
            if (moved == Moved::Blocked) return false;
            if (moved == Moved::Ended) {
                Cut(member);
                return false;
            }
        }
        member.output.clear();
        member.sent = 0;
        return true;
    }

    /// Reads every answer that has come, and sends more requests once half of those in flight are answered:
    /// for one that asks without pause, the next once the one in flight is.
    void Pipeline(Member& member) {
        const size_t depth = member.kind == RoughKind::Asking ? 1 : kPipelineDepth;
        std::array<char, kReadBytes> bytes;
        const auto take = [&](std::string_view piece) {
            member.input.append(piece);
            return TakeAnswers(member);
        };
        Converse(member, bytes, take, [&] {
            if (!member.output.empty() || member.inFlight > depth / 2) return;
            const size_t more = depth - member.inFlight;
            member.output.reserve(more * kSmallRequest.size());
            for (size_t i = 0; i < more; ++i) member.output += kSmallRequest;
            member.inFlight += more;
        });
    }

    /// Reads all of the package that has come, and asks for it again once the whole of it has.
    void Download(Member& member) {
        const auto take = [&](std::string_view piece) {
            Seat(member);
            return TakePackage(member, piece);
        };
        Converse(member, buffer_, take, [] {});
    }

    /// Reads all that has come, giving each piece to `take`, which says false for an answer that cannot be
    /// read; then lets `refill` add to what is to be sent, sends what it can of that, and waits for
    /// whatever either way is blocked on. A member that the server cut, or that failed, is made again.
    template <class Take, class Refill>
    void Converse(Member& member, std::span<char> buffer, const Take& take, const Refill& refill) {
        short wanted = POLLIN | POLLRDHUP;
        for (;;) {
            size_t received = 0;
            const Moved moved = member.Receive(buffer.data(), buffer.size(), received);
            if (moved == Moved::Ended) {
                Cut(member);
                return;
            }
            if (moved == Moved::Blocked) {
                wanted = static_cast<short>(wanted | member.blockedOn);
                break;
            }
            member.Took(received);
            if (!take(std::string_view(buffer.data(), received))) {
                Failed(member, Clock::now());
                return;
            }
        }
        refill();
        if (!Flush(member)) {
            if (member.socket < 0) return;
            wanted = static_cast<short>(wanted | member.blockedOn);
        }
        member.wanted = wanted;
    }

    /// Follows the package through what was read, its head and then its body, without keeping the body:
    /// false for an answer that is not the package. Once the whole of it has come, the request for the
    /// next is put out.
    static bool TakePackage(Member& member, std::string_view bytes) {
        while (!bytes.empty()) {
            if (!member.inBody) {
                // The end of the head may have begun in what came before.
                const size_t searched = member.input.size() < 3 ? 0 : member.input.size() - 3;
                member.input.append(bytes);
                const size_t headEnd = member.input.find("\r\n\r\n", searched);
                if (headEnd == std::string::npos) return member.input.size() <= kMostHeadBytes;
                const std::string_view head = std::string_view(member.input).substr(0, headEnd);
                const std::optional<size_t> length = ContentLength(head);
                if (!head.starts_with("HTTP/1.1 200") || !length) return false;
                // What came after the head is the body's, and all of it came in these bytes.
                bytes = bytes.substr(bytes.size() - (member.input.size() - headEnd - 4));
                member.input.clear();
                member.inBody = true;
                member.bodyLeft = *length;
            }
            const size_t body = std::min(bytes.size(), member.bodyLeft);
            member.bodyLeft -= body;
            bytes.remove_prefix(body);
            if (member.bodyLeft == 0) {
                member.inBody = false;
                ++member.tally.answers;
                member.output = kDownloadRequest;
            }
        }
        return true;
    }

    /// Takes the whole answers off what was read: false for one that cannot be framed.
    static bool TakeAnswers(Member& member) {
        for (;;) {
            const size_t headEnd = member.input.find("\r\n\r\n", member.read);
            if (headEnd == std::string::npos) break;
            const std::optional<size_t> length =
                ContentLength(std::string_view(member.input).substr(member.read, headEnd - member.read));
            if (!length) return false;
            const size_t end = headEnd + 4 + *length;
            if (end > member.input.size()) break;
            member.read = end;
            ++member.tally.answers;
            if (member.inFlight > 0) --member.inFlight;
        }
        if (member.read > member.input.size() / 2) {
            member.input.erase(0, member.read);
            member.read = 0;
        }
        return true;
    }

    /// Sends as many requests as the socket takes, whose answers it will never read, and shuts its
    /// writing side.
    void HalfClose(Member& member) {
        for (size_t i = 0; i < kHalfCloseRequests; ++i) member.output += kDownloadRequest;
        Flush(member);
        if (member.socket < 0) return;
        shutdown(member.socket, SHUT_WR);
        ++member.tally.hangUps;
        Seat(member);
        member.phase = Phase::Holding;
        member.wanted = POLLRDHUP;
        member.due = Clock::now() + kLongestHold;
    }

    /// Nothing, part of a request or a whole one, in turn, and then a reset.
    void Reset(Member& member, Clock::time_point now) {
        const std::string_view request = member.target.tls ? std::string_view(owner_.hello_) : kSmallRequest;
        const std::array sizes = {size_t{0}, request.size() / 2, request.size()};
        const size_t size = sizes[static_cast<size_t>(member.rounds++) % sizes.size()];
        if (size > 0) {
            size_t sent = 0;
            member.Send(request.substr(0, size), sent);
            member.tally.bytesSent += static_cast<int64_t>(sent);
        }
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(member.socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        member.Close();
        ++member.tally.hangUps;
        Seat(member);
        member.phase = Phase::Waiting;
        member.due = now + kResetPause;
    }

    /// What a dripping connection sends at once; until it has all gone, the socket is watched for room.
    void SendStart(Member& member) {
        if (Flush(member)) {
            member.wanted = POLLIN | POLLRDHUP;
        } else if (member.socket >= 0) {
            member.wanted = static_cast<short>(POLLIN | POLLRDHUP | member.blockedOn);
        }
    }

    void SendDownloadRequest(Member& member) {
        if (Flush(member)) {
            // From now on it reads only in its turns.
            member.wanted = 0;
        } else if (member.socket >= 0) {
            member.wanted = member.blockedOn;
        }
    }

    void Sip(Member& member) {
        std::array<char, kSipBytes> bytes;
        size_t received = 0;
        if (member.Receive(bytes.data(), bytes.size(), received) == Moved::Ended) {
            Cut(member);
            return;
        }
        member.Took(received);
        if (received > 0 && !member.begun) {
            member.begun = true;
            ++member.tally.answers;
            Seat(member);
        }
    }

    void Seat(Member& member) {
        if (member.seated) return;
        member.seated = true;
        ++owner_.seated_;
    }

    /// The server closed or reset it: it is made again at once.
    static void Cut(Member& member) {
        ++member.tally.cuts;
        member.Close();
        member.phase = Phase::Waiting;
        member.due = Clock::now();
    }

    static void Failed(Member& member, Clock::time_point now) {
        ++member.tally.failures;
        member.Close();
        member.phase = Phase::Waiting;
        member.due = now + kRetryAfter;
    }

    RoughClients& owner_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Member>> incoming_;
    std::vector<std::unique_ptr<Member>> members_;
    size_t connecting_ = 0;
    std::vector<char> buffer_ = std::vector<char>(kDownloadReadBytes);
    const std::optional<CoreSet> cores_;
    /// Last, so that it ends before the members go.
    std::jthread thread_;
};

RoughClients::RoughClients(size_t threads) : RoughClients(std::max<size_t>(threads, 1), {}) {}

RoughClients::RoughClients(const std::vector<CoreSet>& threadCores)
    : RoughClients(std::max<size_t>(threadCores.size(), 1), threadCores) {}

RoughClients::RoughClients(size_t threads, const std::vector<CoreSet>& threadCores)
    : tls_(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free), hello_(ClientHello(tls_.get())) {
    signal(SIGPIPE, SIG_IGN);
    if (!tls_) throw std::runtime_error("no TLS for the rough clients");
    for (size_t i = 0; i < kKinds; ++i) tallies_.push_back(std::make_unique<Tally>());
    for (size_t i = 0; i < threads; ++i) {
        lanes_.push_back(std::make_unique<Lane>(
            *this, i < threadCores.size() ? std::optional(threadCores[i]) : std::nullopt));
    }
}

RoughClients::~RoughClients() = default;

void RoughClients::Add(RoughKind kind, size_t count, RoughTarget target, RoughDrip drip) {
    const std::lock_guard lock(adding_);
    std::uniform_int_distribution<int64_t> offset(0, std::max<int64_t>(drip.interval.count() - 1, 0));
    for (size_t i = 0; i < count; ++i) {
        auto member = std::make_unique<Member>(kind, target, drip, *tallies_[static_cast<size_t>(kind)],
                                               std::chrono::microseconds(offset(chance_)));
        each_.push_back(member.get());
        lanes_[nextLane_++ % lanes_.size()]->Give(std::move(member));
        ++members_;
    }
}

bool RoughClients::AwaitSeated(Clock::time_point deadline) const {
    while (seated_ < members_) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kTurn);
    }
    return true;
}

std::vector<int64_t> RoughClients::ReceivedByEach(RoughKind kind) const {
    const std::lock_guard lock(adding_);
    std::vector<int64_t> bytes;
    for (const Member* member : each_) {
        if (member->kind == kind) bytes.push_back(member->received);
    }
    return bytes;
}

double RoughClients::ProcessorSeconds() const {
    double seconds = 0;
    for (const auto& lane : lanes_) seconds += lane->ProcessorSeconds();
    return seconds;
}

RoughCounts RoughClients::Counts(RoughKind kind) const {
    const Tally& tally = *tallies_[static_cast<size_t>(kind)];
    return {tally.connections, tally.cuts,      tally.failures,     tally.answers,
            tally.hangUps,     tally.bytesSent, tally.bytesDripped, tally.bytesReceived};
}

}  // namespace lumaloo
