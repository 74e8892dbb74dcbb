#include <array>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "rough_clients.hpp"
#include "running_server.hpp"
#include "server_program.hpp"
#include "silent_connections.hpp"
#include "support/open_files.hpp"

namespace lumaloo::server {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr int kClients = 6;
constexpr const char* kNoPauses =
    "server.wallet.repeat_seconds = 0\nserver.rewards.paid_videos_per_day = 1000000";

/// lumaloo-server with the given settings, running until it is killed.
class Program : public ServerProgram {
public:
    Program(const std::string& dataDir, const std::string& settingsFile, size_t mostOpenFiles = 0,
            const std::string& environment = "")
        : ServerProgram(SERVER_PROGRAM, dataDir, "--settings '" + settingsFile + "'", mostOpenFiles,
                        environment) {}
};

/// For a server that is to run out of files. With no file left, the undefined-behaviour sanitizer cannot
/// check a dynamic type that has fallen out of its small cache, since it reads the object through a pipe
/// of its own, and it would report the check as failed. Only that check is left out, and only there.
std::string StarvingEnvironment(const TempFolder& folder) {
    return "UBSAN_OPTIONS='suppressions=" + folder.Write("starving.supp", "vptr:*\n") + "'";
}

/// Whether the server's count of open files comes to hold the condition within ten seconds.
template <class Condition>
bool Settled(const ServerProgram& server, const Condition& holds) {
    for (int waited = 0; !holds(server.OpenFiles()) && waited < 10'000; ++waited)
        std::this_thread::sleep_for(1ms);
    return holds(server.OpenFiles());
}

/// The files that the server holds of its own, once it has let go of the connections that have gone.
size_t OwnFiles(const ServerProgram& server) {
    size_t own = server.OpenFiles();
    for (int look = 0; look < 100; ++look) {
        std::this_thread::sleep_for(20ms);
        const size_t now = server.OpenFiles();
        if (now == std::exchange(own, now)) break;
    }
    return own;
}

class Crowd : public RunningServer {
protected:
    /// lumaloo-server as a program of its own, in the place of the test's server, to be starved of files
    /// once a request has been answered on each of its ports, as a player's would have been.
    void Starve() {
        const std::string settings = Options().settingsFiles.back();
        server_.reset();
        starved_.emplace(folder_.Path(), settings, 0, StarvingEnvironment(folder_));
        for (const std::string& address : Addresses())
            ASSERT_TRUE(RawClient(address, certificate_).Download("/time.asp"));
    }

    /// The starved server's pages and API.
    std::array<std::string, 2> Addresses() const { return {starved_->SiteAddress(), starved_->Address()}; }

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

    std::optional<Program> starved_;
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
    Program doomed(folder_.Path(), settings);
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

    const Program restarted(folder_.Path(), settings);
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

TEST_F(Crowd, ServesNewcomersAndThePackageWhileDownloadsAndIdleConnectionsFillTheFilesAllowed) {
    // The server keeps 256 files for itself, so this leaves room for 344 connections.
    constexpr size_t kMostFiles = 600, kDownloads = 300, kIdle = 60;
    const std::string package = folder_.Write("game.apk", "");
    ASSERT_EQ(truncate(package.c_str(), off_t{40} << 20), 0);
    const std::string settings = Options().settingsFiles.back();
    server_.reset();
    const Program limited(folder_.Path(), settings, kMostFiles);
    RawClient player(limited.SiteAddress(), "");
    player.SetPatience(2s);
    ASSERT_TRUE(player.Download("/time.asp"));
    {
        RoughClients crowd(2);
        const RoughTarget site{limited.SitePort(), false};
        crowd.Add(RoughKind::SlowDownloading, kDownloads, site);
        ASSERT_TRUE(crowd.AwaitSeated(RoughClients::Clock::now() + 5s));
        crowd.Add(RoughKind::Idle, kIdle, site);
        ASSERT_TRUE(crowd.AwaitSeated(RoughClients::Clock::now() + 5s));
        // Every download reads the one file that is open.
        EXPECT_EQ(DescriptorsOn(package, limited.Process()), 1);

        for (int i = 0; i < 5; ++i) {
            RawClient newcomer(limited.SiteAddress(), "");
            newcomer.SetPatience(2s);
            EXPECT_THAT(newcomer.Download("/time.asp"), Optional(HasSubstr("unix="))) << i;
        }
        EXPECT_EQ(player.Head("/uploads/game.apk"), 200);
    }
    // The downloads were cut off halfway, and left nothing open.
    for (int waited = 0; DescriptorsOn(package, limited.Process()) > 0 && waited < 2000; ++waited)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(DescriptorsOn(package, limited.Process()), 0);
}

TEST_F(Crowd, ServesEachNewcomerAtTheCostOfOneIdleConnectionWhenNoFileIsLeft) {
    constexpr size_t kSilent = 1000, kFilesLeft = 60, kNewcomers = 5;
    ASSERT_NO_FATAL_FAILURE(Starve());
    const Program& starved = *starved_;
    const auto addresses = Addresses();
    ASSERT_TRUE(starved.LeaveFiles(kFilesLeft));

    // Every newcomer stays, so that the next one finds no file either.
    std::vector<RawClient> newcomers;
    newcomers.reserve(4 * kNewcomers);
    const auto welcome = [&](const std::string& when) {
        for (const std::string& address : addresses) {
            for (size_t i = 0; i < kNewcomers; ++i) {
                RawClient& newcomer = newcomers.emplace_back(address, certificate_);
                newcomer.SetPatience(2s);
                EXPECT_THAT(newcomer.Download("/time.asp"), Optional(HasSubstr("unix=")))
                    << when << ", " << address << ", newcomer " << i;
            }
        }
    };
    // Behind a thousand that came just before and wait to be taken, each of them for one idle connection.
    SilentConnections silent(starved.SitePort(), kSilent);
    ASSERT_EQ(silent.Size(), kSilent) << "the test may open too few files";
    welcome("behind a thousand");
    const size_t closed = silent.ClosedOnceSettled(kSilent - kFilesLeft);
    ASSERT_GE(closed, kSilent - kFilesLeft);

    // Then, with the files held by idle connections, each newcomer closes the one idle longest, and no other.
    welcome("among the idle");
    const size_t wanted = closed + std::size(addresses) * kNewcomers;
    for (int waited = 0; silent.Closed() < wanted && waited < 2000; ++waited)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(silent.Closed(), wanted);
}

TEST_F(Crowd, ClosesOnlyConnectionsThatFreeANumberForANewcomerUnderALimitLoweredBelowThoseInUse) {
    constexpr size_t kEach = 300, kFilesLeft = 10, kNewcomers = 3;
    ASSERT_NO_FATAL_FAILURE(Starve());
    const Program& lowered = *starved_;
    const auto addresses = Addresses();
    const size_t own = OwnFiles(lowered);
    const auto settled = [&](const auto& holds) { return Settled(lowered, holds); };

    // The first idle connections take the low numbers and the second the numbers above them. Once the
    // first have gone, the limit is lowered to a few more than are open, below most of the second.
    std::optional<SilentConnections> first(std::in_place, lowered.SitePort(), kEach);
    ASSERT_TRUE(settled([&](size_t open) { return open >= own + kEach; }));
    SilentConnections second(lowered.SitePort(), kEach);
    ASSERT_TRUE(settled([&](size_t open) { return open >= own + 2 * kEach; }));
    first.reset();
    ASSERT_TRUE(settled([&](size_t open) { return open <= own + kEach; }));
    ASSERT_TRUE(lowered.LeaveFiles(kFilesLeft));
    // The third fill the numbers below the limit, and the last few of them find none.
    SilentConnections third(lowered.SitePort(), kEach + kFilesLeft);
    const auto closed = [&] { return second.Closed() + third.Closed(); };
    ASSERT_TRUE(settled([&](size_t open) { return open + closed() == own + 2 * kEach + kFilesLeft; }))
        << "every idle connection is held or closed";
    const size_t closedBefore = closed();

    // Each newcomer closes one idle connection, whose number it can then take, and no other.
    std::vector<RawClient> newcomers;
    newcomers.reserve(2 * kNewcomers);
    for (size_t i = 0; i < kNewcomers; ++i) {
        for (const std::string& address : addresses) {
            RawClient& newcomer = newcomers.emplace_back(address, certificate_);
            newcomer.SetPatience(2s);
            EXPECT_THAT(newcomer.Download("/time.asp"), Optional(HasSubstr("unix=")))
                << address << ", newcomer " << i;
        }
    }
    const size_t wanted = closedBefore + newcomers.size();
    for (int waited = 0; closed() < wanted && waited < 2000; ++waited) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(closed(), wanted);
}

TEST_F(Crowd, ClosesANewcomerAtOnceWhenNoIdleConnectionIsNumberedBelowALoweredLimit) {
    constexpr size_t kIdle = 100, kNewcomers = 2;
    ASSERT_NO_FATAL_FAILURE(Starve());
    const Program& lowered = *starved_;
    const auto addresses = Addresses();
    const size_t own = OwnFiles(lowered);
    const size_t lowestFree = lowered.LowestFreeFile();
    SilentConnections idle(lowered.SitePort(), kIdle);
    ASSERT_TRUE(Settled(lowered, [&](size_t open) { return open == own + kIdle; }));

    // Every idle connection is numbered beyond the limit, and the server's first files, its reserve among
    // them, below it: closing one would free nothing, and the newcomer is told at once rather than kept
    // waiting.
    ASSERT_TRUE(lowered.LimitFiles(lowestFree));
    for (const std::string& address : addresses) {
        for (size_t i = 0; i < kNewcomers; ++i) {
            RawClient newcomer(address, certificate_);
            newcomer.SetPatience(2s);
            const auto asked = std::chrono::steady_clock::now();
            EXPECT_EQ(newcomer.Download("/time.asp"), std::nullopt) << address << ", newcomer " << i;
            EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s) << address << ", newcomer " << i;
        }
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(idle.Closed(), 0U);

    // With the limit raised, newcomers are served again.
    ASSERT_TRUE(lowered.LimitFiles(own + kIdle + 100));
    for (const std::string& address : addresses) {
        RawClient newcomer(address, certificate_);
        newcomer.SetPatience(2s);
        EXPECT_THAT(newcomer.Download("/time.asp"), Optional(HasSubstr("unix="))) << address;
    }
}

}  // namespace
}  // namespace lumaloo::server
