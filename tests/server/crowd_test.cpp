#include <csignal>
#include <mutex>
#include <thread>

#include "running_server.hpp"

namespace lumaloo::server {
namespace {

constexpr int kClients = 6;
constexpr const char* kNoPauses =
    "server.wallet.repeat_seconds = 0\nserver.rewards.paid_videos_per_day = 1000000";

/// lumaloo-server, running until it is killed.
class ServerProgram {
public:
    ServerProgram(const std::string& dataDir, const std::string& settingsFile) {
        const std::string command = "echo $$; exec '" SERVER_PROGRAM "' --listen 127.0.0.1:0 --data-dir '" +
                                    dataDir + "' --settings '" + settingsFile + "'";
        output_.reset(popen(command.c_str(), "r"));
        char address[256] = "";
        if (std::fscanf(output_.get(), "%d Serving the API at %255s", &process_, address) != 2) {
            throw std::runtime_error("the server did not start");
        }
        address_ = address;
    }
    ~ServerProgram() { Kill(); }

    void Kill() {
        if (output_) kill(process_, SIGKILL);
        output_.reset();
    }
    const std::string& Address() const { return address_; }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, &pclose};
    pid_t process_ = 0;
    std::string address_;
};

class Crowd : public RunningServer {
protected:
    /// Runs the work on several connections at once, all as the same player.
    template <class Work>
    void AllAtOnce(const std::string& address, const std::string& token, const Work& work) {
        std::vector<TestPlayer> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back(address, certificate_).FetchKey();
            clients.back().token = token;
        }
        std::vector<std::jthread> threads;
        threads.reserve(clients.size());
        for (TestPlayer& client : clients) threads.emplace_back([&] { work(client); });
    }
};

TEST_F(Crowd, RequestsThatRaceMoveEachAmountOnce) {
    Restart(kNoPauses);
    TestPlayer player = Register("a");
    player.LogIn('1');
    office_.Credit(player.id, Purse::Coins, 200'000);
    office_.Credit(player.id, Purse::Pool, 400);
    const Json claim = TestPlayer::ClaimOf(player.NewKey(kVideo));

    AllAtOnce(server_->BaseAddress(), player.token, [&](TestPlayer& client) {
        EXPECT_EQ(client.Data("advertising/getCoinByTransID", claim), 1500);
        client.Call("prv/sign", {{"id", 1}});
        client.Call("Advertising/addUserCoin", {{"coin", 400}});
        client.Call("prv/coinToBalance", {{"coin", 75'000}});
        client.Call("prv/tixianAdd", client.Withdrawal("10.00"));
    });
    EXPECT_EQ(office_.Balance(player.id, Purse::Coins), 200'000 + 1500 + 100 + 400 - 2 * 75'000);
    EXPECT_EQ(office_.Balance(player.id, Purse::Cash), 2 * 750 - 1000);
    EXPECT_TRUE(office_.BooksAgree());
}

TEST_F(Crowd, AKilledServerKeepsWhatItAnsweredAndPaysNothingTwice) {
    const std::string settings = Options(kNoPauses).settingsFiles.back();
    server_.reset();
    ServerProgram doomed(folder_.Path(), settings);
    TestPlayer player(doomed.Address(), certificate_);
    player.Register("a");
    player.FetchKey();
    player.LogIn('1');
    office_.Credit(player.id, Purse::Coins, 100'000'000);

    std::mutex mutex;
    std::vector<Json> claims;
    std::atomic<int> answeredWithdrawals = 0;
    AllAtOnce(doomed.Address(), player.token, [&](TestPlayer& client) {
        for (;;) {
            Json key = client.Call("Advertising/createAds", {{"ad_type", kVideo}, {"is_pool", 0}});
            if (key.is_null()) return;
            const Json claim = TestPlayer::ClaimOf(key["data"]);
            {
                const std::lock_guard lock(mutex);
                claims.push_back(claim);
                if (claims.size() == 5 * kClients) doomed.Kill();
            }
            client.Call("advertising/getCoinByTransID", claim);
            client.Call("prv/coinToBalance", {{"coin", 100'000}});
            answeredWithdrawals += client.Call("prv/tixianAdd", client.Withdrawal("10.00"))["code"] == 1;
        }
    });
    EXPECT_TRUE(office_.BooksAgree());

    const ServerProgram restarted(folder_.Path(), settings);
    AllAtOnce(restarted.Address(), player.token, [&](TestPlayer& client) {
        for (const Json& claim : claims) EXPECT_EQ(client.Data("advertising/getCoinByTransID", claim), 1500);
    });
    const auto count = [&](Purse purse, Reason reason) {
        return std::ranges::count(office_.Entries(player.id, purse), reason, &LedgerEntry::reason);
    };
    EXPECT_EQ(count(Purse::Coins, Reason::Video), std::ssize(claims));
    EXPECT_EQ(count(Purse::Coins, Reason::Conversion), count(Purse::Cash, Reason::Conversion));
    EXPECT_GT(answeredWithdrawals, 0);
    EXPECT_GE(count(Purse::Cash, Reason::Withdrawal), answeredWithdrawals);
    EXPECT_TRUE(office_.BooksAgree());
}

}  // namespace
}  // namespace lumaloo::server
