#include "server/http/listener.hpp"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/certificate.hpp"
#include "server/http/roster.hpp"
#include "server/store/data_folder.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo::server {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

/// Short enough that a test sees every deadline pass; a blocking call of a client gives up far later.
constexpr ConnectionLimits kQuickLimits{
    .request = 300ms, .requestBytes = 1024, .write = 300ms, .idle = 600ms};
constexpr int kPatienceMilliseconds = 5000;

std::string Get(std::string_view path, std::string_view headers = "") {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: x\r\n" + std::string(headers) + "\r\n";
}

/// One end of a connection, worked by hand: plain or TLS, one byte at a time if need be.
class Client {
public:
    explicit Client(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() {
        tls_.reset();
        close(socket_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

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

    /// Waits for the server to hang up.
    bool Closed() {
        char byte = 0;
        while (Ready(POLLIN)) {
            const ssize_t count = recv(socket_, &byte, 1, 0);
            if (count <= 0) return true;
        }
        return false;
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

    int socket_;
    bool connected_ = false;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_{nullptr, &SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> tls_{nullptr, &SSL_free};
};

class Port : public ::testing::Test {
protected:
    /// Each answer tells the path that was asked for and the length of the body.
    void Open(bool secure, ConnectionLimits limits = kQuickLimits, size_t mostConnections = 100) {
        roster_.emplace(mostConnections);
        listener_.emplace("127.0.0.1:0", *roster_, limits);
        if (secure) certificate_.emplace(DataFolder(folder_.Path()), "127.0.0.1");
        listener_->Start(secure ? certificate_->TlsContext() : nullptr, [this](const HttpCall& call) {
            ++answered_;
            // "/held" waits until the test lets it go.
            for (int waited = 0; call.path == "/held" && !released_ && waited < kPatienceMilliseconds;
                 ++waited)
                std::this_thread::sleep_for(1ms);
            ++finished_;
            return HttpReply{.body = call.path + " " + std::to_string(call.body.size())};
        });
    }

    template <class Condition>
    static bool Eventually(const Condition& holds) {
        for (int waited = 0; !holds() && waited < kPatienceMilliseconds; ++waited)
            std::this_thread::sleep_for(1ms);
        return holds();
    }

    TempFolder folder_;
    std::optional<Certificate> certificate_;
    std::optional<ConnectionRoster> roster_;
    std::optional<Listener> listener_;
    std::atomic<int> answered_ = 0, finished_ = 0;
    std::atomic<bool> released_ = false;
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

}  // namespace
}  // namespace lumaloo::server
