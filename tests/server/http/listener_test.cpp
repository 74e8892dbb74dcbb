#include "server/http/listener.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/answer_waits.hpp"
#include "server/http/certificate.hpp"
#include "server/http/file_body.hpp"
#include "server/http/file_reserve.hpp"
#include "server/http/roster.hpp"
#include "server/store/data_folder.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo::server {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

/// Short enough that a test sees every deadline pass; a blocking call of a client gives up far later.
constexpr ConnectionLimits kQuickLimits{
    .request = 300ms, .requestBytes = 1024, .write = 300ms, .idle = 600ms, .linger = 300ms};
constexpr int kPatienceMilliseconds = 5000;

std::string Get(std::string_view path, std::string_view headers = "") {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: x\r\n" + std::string(headers) + "\r\n";
}

/// One end of a connection, worked by hand: plain or TLS, one byte at a time if need be.
class Client {
public:
    /// A small receive buffer keeps a long answer on its way for as long as the client reads slowly.
    explicit Client(int port, int receiveBufferBytes = 0, bool connectNow = true)
        : port_(port), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBufferBytes > 0)
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
        if (connectNow) Connect();
    }
    ~Client() {
        tls_.reset();
        close(socket_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connect() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port_))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        return connected_;
    }

    /// TLS 1.2 or later, with the given suites of TLS 1.2, or the defaults.
    bool Handshake(int mostVersion = TLS1_3_VERSION, const char* suites = nullptr) {
        context_.reset(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set_min_proto_version(context_.get(), TLS1_2_VERSION);
        SSL_CTX_set_max_proto_version(context_.get(), mostVersion);
        if (suites) SSL_CTX_set_cipher_list(context_.get(), suites);
        tls_.reset(SSL_new(context_.get()));
        SSL_set_fd(tls_.get(), socket_);
        return connected_ && Ready(POLLOUT) && SSL_connect(tls_.get()) == 1;
    }

    void Send(std::string_view bytes) {
        if (tls_) {
            SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()));
        } else {
            send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

    /// Everything that comes until the server closes, or until the answers stop for a while.
    std::string Receive(std::chrono::milliseconds quiet = 500ms) {
        std::string received;
        char bytes[4096];
        while (Ready(POLLIN, static_cast<int>(quiet.count()))) {
            const int count = tls_ ? SSL_read(tls_.get(), bytes, sizeof bytes)
                                   : static_cast<int>(recv(socket_, bytes, sizeof bytes, 0));
            if (count <= 0) break;
            received.append(bytes, static_cast<size_t>(count));
        }
        return received;
    }

    /// What has come, up to a most, waiting a little for the first byte.
    size_t Take(size_t most) {
        std::string bytes(most, '\0');
        if (!Ready(POLLIN, 100)) return 0;
        const ssize_t count = recv(socket_, bytes.data(), bytes.size(), 0);
        return static_cast<size_t>(std::max<ssize_t>(count, 0));
    }

    void ShutWriting() const { shutdown(socket_, SHUT_WR); }
    int Socket() const { return socket_; }

    /// Waits for the server to hang up.
    bool Closed() {
        char byte = 0;
        while (Ready(POLLIN)) {
            const ssize_t count = recv(socket_, &byte, 1, 0);
            if (count <= 0) return true;
        }
        return false;
    }

    /// The packets that have brought the client bytes so far.
    uint32_t PacketsIn() const {
        tcp_info info{};
        socklen_t size = sizeof info;
        getsockopt(socket_, IPPROTO_TCP, TCP_INFO, &info, &size);
        return info.tcpi_data_segs_in;
    }

    /// Whether the server has kept the connection, without waiting.
    bool Open() const {
        char byte = 0;
        return connected_ && recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
    }

private:
    bool Ready(short event, int milliseconds = kPatienceMilliseconds) const {
        pollfd wanted{socket_, event, 0};
        return poll(&wanted, 1, milliseconds) > 0;
    }

    int port_;
    int socket_;
    bool connected_ = false;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_{nullptr, &SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> tls_{nullptr, &SSL_free};
};

class Port : public ::testing::Test {
protected:
    static constexpr size_t kBigBytes = 256 * 1024;
    static constexpr off_t kFileBytes = off_t{32} << 20;

    /// Each answer tells the path that was asked for and the length of the body, but for "/big" and
    /// "/file", whose bodies are long.
    void Open(bool secure, ConnectionLimits limits = kQuickLimits, size_t mostConnections = 100,
              size_t mostThreads = Listener::kMostThreads) {
        roster_.emplace(mostConnections);
        listener_.emplace("127.0.0.1:0", *roster_, files_, limits, mostThreads);
        if (secure) certificate_.emplace(DataFolder(folder_.Path()), "127.0.0.1");
        listener_->Start(secure ? certificate_->TlsContext() : nullptr, [this](const HttpCall& call) {
            ++answered_;
            {
                const std::lock_guard lock(mutex_);
                paths_.push_back(call.path);
            }
            // "/held" waits until the test lets it go.
            for (int waited = 0; call.path == "/held" && !released_ && waited < kPatienceMilliseconds;
                 ++waited)
                std::this_thread::sleep_for(1ms);
            if (call.path == "/slow") std::this_thread::sleep_for(1ms);
            if (call.path.starts_with("/ask/")) std::this_thread::sleep_for(2ms);
            if (call.path == "/work" || call.path == "/wait") Overlap(call.path == "/wait");
            ++finished_;
            if (call.path == "/big") return HttpReply{.body = std::string(kBigBytes, 'b')};
            if (call.path == "/file") return HttpReply{.file = shelf_.Open(filePath_).body};
            return HttpReply{.body = call.path + " " + std::to_string(call.body.size())};
        });
    }

    /// An answer that works on its core, or one that waits as on the database, a while. Notes how many
    /// answers ran at once.
    void Overlap(bool waits) {
        const int running = ++running_;
        for (int most = mostRunning_; running > most && !mostRunning_.compare_exchange_weak(most, running);) {
        }
        if (waits) {
            const AnswerWaits waiting;
            std::this_thread::sleep_for(100ms);
        } else {
            for (const auto until = std::chrono::steady_clock::now() + 20ms;
                 std::chrono::steady_clock::now() < until;) {
            }
        }
        --running_;
    }

    /// A file of zeros, which takes no room on the disk.
    void MakeFile() {
        filePath_ = folder_.Write("file", "");
        ASSERT_EQ(truncate(filePath_.c_str(), kFileBytes), 0);
    }

    std::vector<std::string> Paths() {
        const std::lock_guard lock(mutex_);
        return paths_;
    }

    template <class Condition>
    static bool Eventually(const Condition& holds) {
        for (int waited = 0; !holds() && waited < kPatienceMilliseconds; ++waited)
            std::this_thread::sleep_for(1ms);
        return holds();
    }

    TempFolder folder_;
    std::string filePath_;
    FileShelf shelf_;
    std::optional<Certificate> certificate_;
    std::optional<ConnectionRoster> roster_;
    FileReserve files_{1};
    std::optional<Listener> listener_;
    std::atomic<int> answered_ = 0, finished_ = 0;
    std::atomic<bool> released_ = false;
    std::atomic<int> running_ = 0, mostRunning_ = 0;
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

/// The processor time of the whole process, which in a test is the server's.
std::chrono::microseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto of = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

/// Sends small requests without pause on one thread and reads their answers on another, so that the
/// server never runs out of requests nor of room for their answers, until the server hangs up or the
/// patience runs out. Returns whether the server hung up.
bool Pipeline(int port) {
    Client client(port);
    std::string requests;
    for (int i = 0; i < 1000; ++i) requests += Get("/time");
    std::atomic<bool> over = false;
    const std::jthread sender([&] {
        while (!over && send(client.Socket(), requests.data(), requests.size(), MSG_NOSIGNAL) > 0) {
        }
    });
    std::vector<char> answers(size_t{1} << 20);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMilliseconds);
    bool hungUp = false;
    while (!hungUp && std::chrono::steady_clock::now() < until) {
        pollfd ready{client.Socket(), POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        hungUp = recv(client.Socket(), answers.data(), answers.size(), 0) <= 0;
    }
    over = true;
    // The sender may be blocked on a full socket.
    shutdown(client.Socket(), SHUT_RDWR);
    return hungUp;
}

/// Players that each ask for "/ask/N", N their number, wait for the whole answer and ask again after a
/// moment, and downloads that take "/file" as fast as it comes, each on a thread of its own, until the
/// port closes their connections. The moment is short beside a round of the others' turns, so each player
/// is ready again by its next turn, but it keeps a player's turn to one answer.
class Crowd {
public:
    Crowd(int port, int players, int downloads) : answers_(players), bytes_(downloads) {
        for (int i = 0; i < players; ++i) {
            threads_.emplace_back([this, port, i] {
                Client player(port);
                const std::string path = "/ask/" + std::to_string(i), request = Get(path), body = path + " 0";
                char bytes[4096];
                while (!over_) {
                    player.Send(request);
                    std::string answer;
                    while (!answer.ends_with(body) && Readable(player.Socket())) {
                        const ssize_t count = recv(player.Socket(), bytes, sizeof bytes, 0);
                        if (count <= 0) return;
                        answer.append(bytes, static_cast<size_t>(count));
                    }
                    if (!answer.ends_with(body)) return;
                    ++answers_[static_cast<size_t>(i)];
                    std::this_thread::sleep_for(kMoment);
                }
            });
        }
        for (int i = 0; i < downloads; ++i) {
            threads_.emplace_back([this, port, i] {
                Client download(port);
                download.Send(Get("/file"));
                std::vector<char> bytes(size_t{1} << 20);
                while (!over_ && Readable(download.Socket())) {
                    const ssize_t count = recv(download.Socket(), bytes.data(), bytes.size(), 0);
                    if (count <= 0) return;
                    bytes_[static_cast<size_t>(i)] += count;
                }
            });
        }
    }

    /// Its members end once their connections close, or within their patience after this.
    ~Crowd() { over_ = true; }

    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Each player's answers, or each download's bytes, so far.
    std::vector<int64_t> Answers() const { return Read(answers_); }
    std::vector<int64_t> Bytes() const { return Read(bytes_); }

    /// Whether every player has been answered and every download has begun.
    bool Going() const {
        const auto going = [](const std::atomic<int64_t>& count) { return count > 0; };
        return std::ranges::all_of(answers_, going) && std::ranges::all_of(bytes_, going);
    }

private:
    static constexpr auto kMoment = 2ms;

    static bool Readable(int socket) {
        pollfd wanted{socket, POLLIN, 0};
        return poll(&wanted, 1, kPatienceMilliseconds) > 0;
    }

    static std::vector<int64_t> Read(const std::vector<std::atomic<int64_t>>& counts) {
        return {counts.begin(), counts.end()};
    }

    std::vector<std::atomic<int64_t>> answers_;
    std::vector<std::atomic<int64_t>> bytes_;
    std::atomic<bool> over_ = false;
    /// Last, so that they end before what they count goes.
    std::vector<std::jthread> threads_;
};

TEST_F(Port, AnswersAPlayerWhileOthersHoldConnectionsIdleSlowOrHalfwayThroughAHandshake) {
    Open(true, {}, 1000);
    std::vector<std::unique_ptr<Client>> holders;
    holders.reserve(240);
    for (int i = 0; i < 200; ++i) holders.push_back(std::make_unique<Client>(listener_->Port()));
    for (int i = 0; i < 20; ++i) {
        // The first bytes of a TLS record, and part of a request after a handshake.
        holders.push_back(std::make_unique<Client>(listener_->Port()));
        holders.back()->Send("\x16\x03\x01");
        holders.push_back(std::make_unique<Client>(listener_->Port()));
        ASSERT_TRUE(holders.back()->Handshake());
        holders.back()->Send("GET / HT");
    }

    Client player(listener_->Port());
    ASSERT_TRUE(player.Handshake());
    player.Send(Get("/wallet"));
    EXPECT_THAT(player.Receive(), HasSubstr("/wallet 0"));
    // A server with a thread for each connection would have answered only once the others let go.
    for (const auto& holder : holders) EXPECT_TRUE(holder->Open());
    EXPECT_TRUE(Eventually([&] { return roster_->Open() == holders.size() + 1; })) << roster_->Open();
}

TEST_F(Port, AnswersRequestsOneAfterAnotherOnOneConnection) {
    Open(false);
    Client client(listener_->Port());
    // Two at once, then one with its body in chunks, then one that asks to close.
    client.Send(Get("/a") + Get("/b"));
    client.Send(
        "POST /c HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    client.Send("POST /d HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\nConnection: close\r\n\r\nwxyz");
    const std::string answers = client.Receive();
    const size_t a = answers.find("/a 0"), b = answers.find("/b 0"), c = answers.find("/c 5"),
                 d = answers.find("/d 4");
    EXPECT_TRUE(a < b && b < c && c < d) << answers;
    EXPECT_TRUE(client.Closed());
}

TEST_F(Port, HangsUpOnAClientThatTakesTooLongOrSendsTooMuch) {
    Open(true);
    Client idle(listener_->Port());
    Client silentAfterHandshake(listener_->Port());
    ASSERT_TRUE(silentAfterHandshake.Handshake());
    Client stuckInHandshake(listener_->Port());
    stuckInHandshake.Send("\x16\x03\x01\x02");
    Client crawling(listener_->Port());
    ASSERT_TRUE(crawling.Handshake());
    Client flooding(listener_->Port());
    ASSERT_TRUE(flooding.Handshake());
    Client tooLong(listener_->Port());
    ASSERT_TRUE(tooLong.Handshake());

    flooding.Send(std::string(2048, 'x'));
    tooLong.Send("POST /long HTTP/1.1\r\nContent-Length: 2000\r\n\r\n" + std::string(2000, 'y'));
    // A byte at a time keeps it busy, but a request has its allowance from its first byte.
    for (const char byte : Get("/crawl")) {
        if (!crawling.Open()) break;
        crawling.Send({&byte, 1});
        std::this_thread::sleep_for(50ms);
    }
    for (Client* client : {&idle, &silentAfterHandshake, &stuckInHandshake, &crawling, &flooding, &tooLong})
        EXPECT_TRUE(client->Closed());
    EXPECT_EQ(answered_, 0);
    // The server hangs up first, and lets go of the connection after.
    EXPECT_TRUE(Eventually([&] { return roster_->Open() == 0; })) << roster_->Open();
}

TEST_F(Port, MakesRoomForANewConnectionByClosingTheOneIdleLongest) {
    Open(false, {}, 3);
    Client oldest(listener_->Port());
    Client older(listener_->Port());
    Client busy(listener_->Port());
    busy.Send(Get("/held"));
    ASSERT_TRUE(Eventually([&] { return answered_ == 1; }));
    older.Send(Get("/touch"));
    EXPECT_THAT(older.Receive(100ms), HasSubstr("/touch"));

    // The oldest is the one to go: the busy one is being answered, and the other moved a byte since.
    Client newcomer(listener_->Port());
    newcomer.Send(Get("/new"));
    EXPECT_THAT(newcomer.Receive(100ms), HasSubstr("/new"));
    EXPECT_TRUE(oldest.Closed());
    released_ = true;
    EXPECT_THAT(busy.Receive(100ms), HasSubstr("/held"));
    EXPECT_TRUE(older.Open());
    EXPECT_EQ(roster_->Open(), 3U);
}

TEST_F(Port, OffersOnlySuitesThatAuthenticateWhatTheyEncipher) {
    Open(true);
    const struct {
        int mostVersion;
        const char* suites;
        bool agreed;
    } cases[] = {
        {TLS1_3_VERSION, nullptr, true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305", true},
        {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA384:AES128-SHA", false},
    };
    for (const auto& [mostVersion, suites, agreed] : cases) {
        Client client(listener_->Port());
        EXPECT_EQ(client.Handshake(mostVersion, suites), agreed) << (suites ? suites : "TLS 1.3");
    }
}

TEST_F(Port, StopsAtOnceWhateverItsClientsDoButFinishesTheAnswerInHand) {
    Open(true, {});
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 50; ++i) {
        clients.push_back(std::make_unique<Client>(listener_->Port()));
        if (i % 2 == 0) continue;
        ASSERT_TRUE(clients.back()->Handshake());
        clients.back()->Send("GET /half");
    }
    Client waiting(listener_->Port());
    ASSERT_TRUE(waiting.Handshake());
    waiting.Send(Get("/held"));
    ASSERT_TRUE(Eventually([&] { return answered_ == 1; }));

    const std::jthread release([this] {
        std::this_thread::sleep_for(100ms);
        released_ = true;
    });
    listener_->Stop();
    // The handler ran to its end before the stop returned.
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(waiting.Closed());
    for (const auto& client : clients) EXPECT_TRUE(client->Closed());
    EXPECT_EQ(roster_->Open(), 0U);
}

TEST_F(Port, GivesAConnectionItsTurnThoughMoreOfItsRequestsAreInHand) {
    // One thread is held in an answer, so the greedy client and the player share the other.
    Open(false, {}, 100, 2);
    Client holder(listener_->Port());
    holder.Send(Get("/held"));
    ASSERT_TRUE(Eventually([&] { return answered_ == 1; }));
    Client greedy(listener_->Port());
    std::string requests;
    for (int i = 0; i < 1000; ++i) requests += Get("/slow");
    greedy.Send(requests);
    const std::jthread reader([&] { greedy.Receive(); });
    ASSERT_TRUE(Eventually([&] { return answered_ > 2; }));

    Client player(listener_->Port());
    player.Send(Get("/player"));
    EXPECT_THAT(player.Receive(100ms), HasSubstr("/player 0"));
    const std::vector<std::string> paths = Paths();
    EXPECT_NE(std::ranges::find(paths, "/player"), paths.end());
    EXPECT_LT(std::ranges::count(paths, "/slow"), 1000);
    released_ = true;
}

TEST_F(Port, TakesANewcomerWithinATurnOrTwoHoweverManyConnectionsHaveMoreToDo) {
    // One thread, and greedy clients that each keep it busy for a turn of four requests at a time.
    Open(false, {}, 100, 1);
    constexpr int kGreedy = 20;
    std::string requests;
    for (int i = 0; i < 1000; ++i) requests += Get("/slow");
    std::vector<std::unique_ptr<Client>> greedy;
    std::vector<std::jthread> readers;
    for (int i = 0; i < kGreedy; ++i) {
        greedy.push_back(std::make_unique<Client>(listener_->Port()));
        greedy.back()->Send(requests);
        readers.emplace_back([client = greedy.back().get()] { client->Receive(); });
    }
    // Every one of them taken in, and past its first turn, which it had as a newcomer.
    ASSERT_TRUE(Eventually([&] { return roster_->Open() == kGreedy; }));
    const int taken = answered_;
    ASSERT_TRUE(Eventually([&] { return answered_ > taken + 4 * kGreedy; }));

    Client player(listener_->Port());
    const int before = answered_;
    player.Send(Get("/player"));
    EXPECT_THAT(player.Receive(100ms), HasSubstr("/player 0"));
    const std::vector<std::string> paths = Paths();
    const auto at = std::ranges::find(paths, "/player");
    ASSERT_NE(at, paths.end());
    // The one in hand, and at most one other's, for the accept and again for the request; behind every
    // greedy one's turn it would have waited for 80.
    EXPECT_LE(at - paths.begin() - before, 3 * 4);
    // Their readers end once the port has closed their connections.
    listener_->Stop();
}

TEST_F(Port, GivesADownloadItsTurnAsOftenAsEachPlayerThatAsksWithoutPause) {
    // One thread, which the players keep busy 2 ms for each answer, so that some of them are always ready
    // to be read while the downloads wait to be written.
    MakeFile();
    Open(false, {}, 100, 1);
    constexpr int kPlayers = 20, kDownloads = 8;
    /// What a download is sent in a turn.
    constexpr int64_t kTurnBytes = 64 * 1024;
    const Crowd crowd(listener_->Port(), kPlayers, kDownloads);
    ASSERT_TRUE(Eventually([&] { return crowd.Going(); }));

    const std::vector<int64_t> answersBefore = crowd.Answers(), bytesBefore = crowd.Bytes();
    std::this_thread::sleep_for(500ms);
    const std::vector<int64_t> answers = crowd.Answers(), bytes = crowd.Bytes();
    int64_t turns = 0;
    for (size_t i = 0; i < answers.size(); ++i) turns += answers[i] - answersBefore[i];
    // A turn each for every player and every download, round after round. Had the downloads shared one
    // turn among them, each would have had an eighth of that.
    const int64_t eachPlayer = turns / kPlayers;
    ASSERT_GT(eachPlayer, 5);
    for (size_t i = 0; i < bytes.size(); ++i)
        EXPECT_GE(bytes[i] - bytesBefore[i], eachPlayer * kTurnBytes / 2)
            << "download " << i << " of " << eachPlayer << " turns";
    listener_->Stop();
}

TEST_F(Port, TakesANewcomerWithinATurnOrTwoBesidePlayersThatAskWithoutPauseAndDownloads) {
    MakeFile();
    Open(false, {}, 100, 1);
    const Crowd crowd(listener_->Port(), 20, 8);
    ASSERT_TRUE(Eventually([&] { return crowd.Going(); }));

    for (int newcomers = 0; newcomers < 5; ++newcomers) {
        Client newcomer(listener_->Port());
        newcomer.Send(Get("/new"));
        // From when its request has come, however slow the client was to send it.
        const size_t before = Paths().size();
        EXPECT_THAT(newcomer.Receive(100ms), HasSubstr("/new 0"));
        const std::vector<std::string> paths = Paths();
        const auto from = paths.begin() + static_cast<std::ptrdiff_t>(before);
        const auto at = std::find(from, paths.end(), "/new");
        ASSERT_NE(at, paths.end());
        // The player's turn in hand, and one more after the accept at most: behind every player that was
        // ready, it would have waited for most of the 20.
        const std::set<std::string> ahead(from, at);
        EXPECT_LE(ahead.size(), 2U) << ahead.size() << " players' turns";
    }
    listener_->Stop();
}

TEST_F(Port, SendsTheAnswersOfRequestsThatCameTogetherInOneWriteATurn) {
    Open(false, {});
    const struct {
        int requests;
        /// Of a request after those, whose rest is sent once their answers have come.
        std::string_view start;
        uint32_t packets;
    } cases[] = {
        {.requests = 1, .packets = 1},
        {.requests = 3, .packets = 1},
        // A turn ends after four.
        {.requests = 6, .packets = 2},
        {.requests = 3, .start = "GET /last HT", .packets = 1},
        {.requests = 2,
         .start = "POST /last HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nExpect: 100-continue\r\n\r\n",
         .packets = 2},
    };
    for (const auto& [requests, start, packets] : cases) {
        Client client(listener_->Port());
        std::string bytes;
        for (int i = 0; i < requests; ++i) bytes += Get("/a");
        client.Send(bytes + std::string(start));
        std::string answers = client.Receive(100ms);
        int answered = 0;
        for (size_t at = answers.find("/a 0"); at != std::string::npos; at = answers.find("/a 0", at + 1))
            ++answered;
        EXPECT_EQ(answered, requests) << answers;
        EXPECT_EQ(client.PacketsIn(), packets) << requests << " " << start;
        if (start.empty()) continue;
        client.Send(start.starts_with("GET") ? "TP/1.1\r\nHost: x\r\n\r\n" : "x");
        answers += client.Receive(100ms);
        EXPECT_THAT(answers, HasSubstr("/last ")) << answers;
    }
}

TEST_F(Port, StopsWhileAClientSendsRequestsWithoutPause) {
    Open(false, {});
    std::future<bool> hungUp = std::async(std::launch::async, [&] { return Pipeline(listener_->Port()); });
    ASSERT_TRUE(Eventually([&] { return answered_ > 200; }));
    listener_->Stop();
    // Else the stop would have waited for the client to give up.
    EXPECT_TRUE(hungUp.get());
}

TEST_F(Port, CostsNoProcessorTimeWhileAHalfClosedClientLeavesItsAnswersUnread) {
    Open(false, {});
    Client client(listener_->Port());
    std::string requests;
    for (int i = 0; i < 100; ++i) requests += Get("/big");
    client.Send(requests);
    client.ShutWriting();
    ASSERT_TRUE(Eventually([&] { return answered_ > 0; }));
    std::this_thread::sleep_for(200ms);

    const std::chrono::microseconds before = ProcessorTime();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(ProcessorTime() - before, 50ms);
    EXPECT_LT(answered_, 100);
    EXPECT_EQ(roster_->Open(), 1U);
}

TEST_F(Port, KeepsADownloadThatMovesAtTheCapAndClosesTheSilentOnes) {
    MakeFile();
    Open(false, {}, 4);
    Client download(listener_->Port(), 16 * 1024);
    download.Send(Get("/file"));
    size_t received = download.Take(4096);
    ASSERT_GT(received, 0U);
    // Opened after the download, but silent since.
    std::vector<std::unique_ptr<Client>> silent;
    silent.reserve(3);
    for (int i = 0; i < 3; ++i) silent.push_back(std::make_unique<Client>(listener_->Port()));
    for (int i = 0; i < 30; ++i) {
        received += download.Take(64 * 1024);
        std::this_thread::sleep_for(15ms);
    }

    // Each stays, so that each must make room.
    std::vector<std::unique_ptr<Client>> newcomers;
    newcomers.reserve(3);
    for (int i = 0; i < 3; ++i) {
        newcomers.push_back(std::make_unique<Client>(listener_->Port()));
        newcomers.back()->Send(Get("/new"));
        EXPECT_THAT(newcomers.back()->Receive(100ms), HasSubstr("/new"));
    }
    for (const auto& client : silent) EXPECT_TRUE(client->Closed());
    received += download.Receive().size();
    EXPECT_GT(received, static_cast<size_t>(kFileBytes));
    EXPECT_LT(received, static_cast<size_t>(kFileBytes) + 512);
}

TEST_F(Port, RefusesARequestThatCannotBeReadOneWayAndCloses) {
    Open(false, {.requestBytes = 1024});
    const struct {
        std::string bytes;
        std::string_view status;
    } cases[] = {
        {"POST /a HTTP/1.1\r\nHost: x\r\nX-A: b\nContent-Length: 30\r\n\r\n" + Get("/hidden"),
         "HTTP/1.1 400 "},
        {"GET /a HTTP/1.1\nHost: x\n\n", "HTTP/1.1 400 "},
        {"GET /a HTTP/1.1\r\nHost: x\r\n\r\n" + std::string("NONSENSE\r\n\r\n") + Get("/after"),
         "HTTP/1.1 200 "},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\nX-T: 1\r\n\r\n" +
             Get("/after"),
         "HTTP/1.1 400 "},
        {"POST /a HTTP/1.1\r\nContent-Length: 2000\r\n\r\n" + std::string(2000, 'x'), "HTTP/1.1 413 "},
        {"GET /a HTTP/1.1\r\nX-Long: " + std::string(2000, 'x'), "HTTP/1.1 431 "},
    };
    for (const auto& [bytes, status] : cases) {
        Client client(listener_->Port());
        client.Send(bytes);
        const std::string answers = client.Receive();
        EXPECT_TRUE(answers.starts_with(status)) << bytes << "\n" << answers;
        EXPECT_THAT(answers, Not(HasSubstr("/hidden")));
        EXPECT_THAT(answers, Not(HasSubstr("/after")));
        EXPECT_THAT(answers, HasSubstr("Connection: close\r\n"));
        EXPECT_TRUE(client.Closed());
    }
    EXPECT_EQ(answered_, 1);
}

TEST_F(Port, TellsAClientThatExpectsItToGoOnAsSoonAsTheHeadHasCome) {
    Open(true, {});
    Client client(listener_->Port());
    ASSERT_TRUE(client.Handshake());
    client.Send("POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_EQ(client.Receive(100ms), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send("abc");
    const std::string answer = client.Receive(100ms);
    EXPECT_THAT(answer, HasSubstr("/a 3"));
    // It says for how long it keeps the connection, and sets no most number of requests.
    EXPECT_THAT(answer, HasSubstr("Keep-Alive: timeout=60\r\n"));
    EXPECT_THAT(answer, Not(HasSubstr("100 Continue")));
}

TEST_F(Port, StartsThreadsBeyondTheCoresOnlyForAnswersThatWait) {
    // One core for the whole test.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    Open(false, {});
    for (const char* path : {"/work", "/wait"}) {
        mostRunning_ = 0;
        std::vector<std::unique_ptr<Client>> clients;
        clients.reserve(6);
        for (int i = 0; i < 6; ++i) {
            clients.push_back(std::make_unique<Client>(listener_->Port()));
            clients.back()->Send(Get(path, "Connection: close\r\n"));
        }
        for (const auto& client : clients) EXPECT_THAT(client->Receive(), HasSubstr(path));
        // More threads at work would only share the core; those that wait leave it to the others.
        EXPECT_EQ(mostRunning_, std::string_view(path) == "/work" ? 1 : 6) << path;
    }
}

}  // namespace
}  // namespace lumaloo::server
