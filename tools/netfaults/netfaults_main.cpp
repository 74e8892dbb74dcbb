// lumaloo-netfaults ROUNDS SEED [--roads]: walks the reward and withdrawal roads while the network
// spoils answers, and judges the game and the server's books after each walk. "--roads" adds a line a road.

#include <cmath>
#include <csignal>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "api/game_data.hpp"
#include "device/ads/ad_network.hpp"
#include "drive/driver.hpp"
#include "drive/finger.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/files/settings.hpp"
#include "foundation/save/local_save.hpp"
#include "netfaults/fault_line.hpp"
#include "server/back_office.hpp"
#include "server/books/ad_keys.hpp"
#include "server/store/database.hpp"
#include "support/temp_folder.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

using server::Purse;
using server::Reason;

/// Videos come quickly and pay enough for a withdrawal every few of them.
constexpr std::string_view kSettings = R"([server.ads]
video_cool_down_seconds = 1
[server.rewards]
video_coins = 5000
paid_videos_per_day = 10000
ring_videos_per_day = 10000
game_videos_per_day = 10000
)";
constexpr int kPocketDiamonds = 1000;
/// Enough for some withdrawals and conversions from the start.
constexpr int64_t kPocketCoins = 20'000, kPocketFen = 1000;
/// A round is walked with one of these shares of its requests spoiled.
const std::vector<float> kSpoiledShares = {0.1f, 0.25f, 0.5f};
/// How long a step of a road waits for its button.
constexpr double kStepSeconds = 4;
// Gives a tap time to bring up its page or video before the screen is looked at again.
constexpr double kSettleSeconds = 0.5;
/// Enough for the longest request and a notice to go by.
constexpr double kWayOutSeconds = 60;
constexpr int kOneSkippedVideoIn = 6;
constexpr size_t kLogLinesKept = 60;
/// The books and the screens are compared this often, and at the end.
constexpr int kRoundsBetweenJudgements = 25;

// The exception ends the run: Walk adds the round, the road, the requests and the log to its
// message.
void Require(bool holds, std::string_view problem) {
    if (!holds) throw std::runtime_error(std::string(problem));
}

/// Each step taps one of its buttons that can be tapped, chosen at random, or opens a page as the game
/// would.
struct Road {
    // Points to a literal, so tallies_ can use it as a key without owning a copy. The edition with
    // the pool also picks out roads by how this begins.
    std::string_view name;
    // The outer list is walked in order; the inner one holds alternatives, of which one is enough.
    std::vector<std::vector<std::string>> steps;
};

// A walk need not reach the end of its road, since a spoiled answer may keep the next button from
// coming. Such a walk only lowers the tally; what must hold afterwards is checked apart from it.
const std::vector<Road> kRoads = {
    {"welfare video", {{"Slide/Welfare"}, {"Dialog/Ok"}, {"HongbaoReceiveController/Dialog/Ok"}}},
    {"the ring",
     {{"Ring/Panel"},
      {"Video/Open", "Pool/Big", "Pool/Small", "Pool/Save"},
      {"HongbaoReceiveController/Dialog/Ok", "Pool/Big", "Pool/Small"}}},
    {"red packet", {{"Menu/RedPacket"}, {"Video/Open"}}},
    {"red packet of a game",
     {{"open HongbaoChangeController VideoPosType=game"},
      {"Video/Open"},
      {"HongbaoReceiveController/Dialog/Ok"}}},
    {"red packet of the sign-in", {{"open HongbaoChangeController VideoPosType=qiandao"}, {"Video/Open"}}},
    {"sign-in", {{"Menu/SignIn"}, {"Dialog/Sign"}, {"SignHongBao/Dialog/Ok"}, {"Dialog/Close"}}},
    {"wheel", {{"Menu/Wheel"}, {"Hub/Start"}, {"Stage/Take"}, {"Hub/Start"}, {"Stage/Take"}}},
    {"convert", {{"Menu/Profile"}, {"Convert", "RefreshBtn"}, {"Convert"}}},
    {"withdraw",
     {{"Menu/Profile"}, {"RefreshBtn"}, {"Item1", "Item2", "Item3"}, {"Withdraw"}, {"Withdraw", "Item1"}}},
    {"quick withdrawal", {{"Menu/Profile"}, {"Quick"}, {"Item1", "Item2", "Item3"}, {"Withdraw"}}},
    {"claim",
     {{"Menu/Profile"},
      {"RefreshBtn"},
      {"LingJiangBtn"},
      {"Sheet/Card/Confirm", "Sheet/Card/Cancel"},
      {"LingJiangBtn"},
      {"Sheet/Card/Confirm"}}},
    {"orders", {{"Menu/Profile"}, {"Orders", "RefreshBtn"}, {"OrdersHeading/Refresh", "Frame/Close"}}},
    {"records",
     {{"Menu/Profile"},
      {"CoinCount", "Total", "Subsidy", "RefreshBtn"},
      {"PageBtns/Next", "Menu/Records"},
      {"PageBtns/Prev", "PageBtns/Next"}}},
};

/// The red-packet page of the other edition, where videos open the pool.
const std::vector<Road> kPoolRoads = {
    {"pool", {{"Menu/RedPacket"}, {"Pool/Big", "Pool/Small", "Pool/Save"}, {"Dialog/Ok"}}},
};
/// How the server settles the key of a video that was watched to keep saving.
constexpr std::string_view kSavedVideo = "这段视频已用于攒红包";
// Appended to kSettings for even seeds, as a table of its own.
constexpr std::string_view kPoolEdition = "[phone]\nedition = \"c\"\n";

/// The buttons that lead out, the likeliest first. Advertisements are left alone.
const std::vector<std::string_view> kWaysOut = {"Close", "Cancel", "Take", "Ok"};

bool VideoPlays() {
    return AdNetwork::Instance().Showing(AdFormat::Video) != nullptr;
}

std::string TextOf(std::string_view path) {
    const std::vector<SceneObject*> objects = VisibleObjects(path);
    Require(!objects.empty(), fmt::format("{} is not on the screen", path));
    return objects.front()->FirstInChildren<Label>()->ShownText();
}

/// The number that a label starts with: "5500(约0.55元)" is 5500, and "0.5元" 50 in hundredths.
int64_t FigureOf(std::string_view path, int scale) {
    // Cuts at the first character that is neither digit nor point. If there is none, npos keeps
    // the whole text; if no number comes before it, the check below fails and quotes the label.
    const std::string text = TextOf(path);
    const size_t end = text.find_first_not_of("0123456789.");
    const std::optional<double> number = ParseDouble(text.substr(0, end));
    Require(number.has_value(), fmt::format("{} shows \"{}\"", path, text));
    // Rounded because decimal fractions are inexact: 0.29 * 100 gives 28.999999999999996, which a
    // plain cast would make 28.
    return std::llround(*number * scale);
}

// Plays random roads in the game through driver_ while line_ spoils its requests, and reads the
// server's books directly through office_ and database_, past the spoiled network. WalkOnce plays
// one road and returns to the map; Judge compares the ledger with what was asked for, with the
// video keys and with the figures on the screen.
class Walker {
public:
    /// Even seeds play the edition with the pool.
    Walker(int seed, const std::string& dataDir)
        : seed_(seed),
          random_(seed),
          line_(static_cast<uint64_t>(seed) * 7919, dataDir + "/server"),
          driver_({.world = {.dataDir = dataDir, .seed = static_cast<uint64_t>(seed)}}) {
        // Comes after driver_ is built, because the interceptor goes on the client of the world
        // that is current now.
        line_.Install();
        if (seed % 2 == 0) {
            // Takes out three roads, and the loop below adds the pool's road three times. The list
            // stays at 13, so the pool is drawn as often as the three together would have been.
            std::erase_if(roads_, [](const Road& road) { return road.name.starts_with("red packet"); });
            for (int copy = 0; copy < 3; ++copy)
                roads_.insert(roads_.end(), kPoolRoads.begin(), kPoolRoads.end());
        }
        // Keeps the newest lines for a report, dropping the oldest beyond kLogLinesKept. WalkOnce
        // empties the list, so they belong to the current round.
        Log::Instance().onLine.Connect([this](LogLevel, std::string_view line) {
            logLines_.emplace_back(line);
            if (logLines_.size() > kLogLinesKept) logLines_.pop_front();
        });
        // The share of spoiled requests is still 0 here, so the first login meets no fault. It
        // names the player whose books are credited and judged below.
        player_ = driver_.Run("login")["user"].AsInteger();
        // The office takes its time from the game's clock, so a day skipped in WalkOnce passes for
        // it too.
        office_.emplace(dataDir + "/server", [] { return Clock::Instance().UnixMilliseconds(); });
        database_.emplace(dataDir + "/server/server.db");
        office_->Credit(player_, Purse::Coins, kPocketCoins);
        office_->Credit(player_, Purse::Cash, kPocketFen);
        LocalDataBase::Instance().SetDataNum(DataType::zhuanshi, kPocketDiamonds);
    }

    void Walk(int rounds, bool verbose) {
        for (int round = 1; round <= rounds; ++round) {
            const Road& road = random_.Pick(roads_);
            try {
                WalkOnce(road);
                // With 60 rounds this judges after 25, 50 and 60.
                if (round % kRoundsBetweenJudgements == 0 || round == rounds) Judge();
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("round {}, {}: {}\n{}{}", round, road.name, error.what(),
                                                     RoundsExchanges(), fmt::join(logLines_, "\n")));
            }
        }
        PrintTally(rounds, verbose);
    }

private:
    void WalkOnce(const Road& road) {
        // About one round in twelve begins a day later, so that the walks also cross the server's
        // daily counts.
        if (random_.Range(0, 12) == 0) Clock::Instance().SkipWallClock(86'400);
        line_.spoiledShare = random_.Pick(kSpoiledShares);
        // Marks where this round's requests begin; the list itself keeps all rounds, because Judge
        // needs every withdrawal ever asked for.
        roundStart_ = line_.exchanges.size();
        logLines_.clear();
        // Stops at the first step whose button does not come, leaving in steps how many were
        // taken.
        size_t steps = 0;
        while (steps < road.steps.size() && TakeStep(road.steps[steps])) ++steps;
        RoadTally& tally = tallies_[road.name];
        ++tally.walked;
        tally.stepsTaken += static_cast<int>(steps);
        tally.arrived += steps == road.steps.size();
        // Leaves the road while requests are still being spoiled, so closing pages and taking
        // rewards meet faults too.
        FindWayOut();
        // Touches only requests that start from now on: one already on its way keeps the fault it
        // drew.
        line_.spoiledShare = 0;
        Require(driver_.State()["errors"].AsInteger() == 0, "an error escaped");
        Require(office_->BooksAgree(), "the books disagree");
    }

    /// What the round's requests met, for a report of its failure.
    std::string RoundsExchanges() const {
        std::string lines;
        for (size_t index = roundStart_; index < line_.exchanges.size(); ++index) {
            const Exchange& exchange = line_.exchanges[index];
            // Reads like "prv/tixianAdd: answer lost, handled": the server did its part, but the
            // game was told of a failure.
            lines += fmt::format("  {}: {}{}\n", exchange.route,
                                 kFaultNames.at(static_cast<size_t>(exchange.fault)),
                                 exchange.reachedServer ? ", handled" : "");
        }
        return lines;
    }

    /// Sees out a video that the tap started: most to the end, some skipped.
    void Settle() {
        driver_.Wait(kSettleSeconds);
        if (!VideoPlays()) return;
        // Range leaves out its upper end, so one draw in six is 0 and skips.
        const bool skip = random_.Range(0, kOneSkippedVideoIn) == 0;
        driver_.Run(skip ? "skip-video" : "watch-video");
        // Counts skipped videos as well, but not those that FindWayOut skips.
        ++videos_;
    }

    /// Waits for any of the step's buttons, and taps one of those that came.
    bool TakeStep(const std::vector<std::string>& choices) {
        // The whole text goes to the driver as a command. Only the first choice is looked at, so
        // such a step has no alternatives.
        if (choices.front().starts_with("open ")) {
            driver_.Run(choices.front());
            return true;
        }
        // Asked anew at each call, since buttons come and go with the frames.
        const auto ready = [&] {
            std::vector<std::string> tappable;
            for (const std::string& path : choices) {
                if (CanTap(path)) tappable.push_back(path);
            }
            return tappable;
        };
        for (int frame = 0; ready().empty(); ++frame) {
            // 4 seconds at 60 frames each: once the frame count is past 240 the step is given up,
            // which ends the walk without an error.
            if (frame > kStepSeconds * 60) return false;
            driver_.Step();
        }
        // A button may vanish or be covered just after it first shows, and others may join it. So
        // the choice is made from those that can be tapped after a short wait.
        driver_.Wait(kSettleSeconds);
        const std::vector<std::string> tappable = ready();
        if (tappable.empty()) return false;
        Tap(driver_, random_.Pick(tappable));
        Settle();
        return true;
    }

    bool TapWhenReady(const std::string& path) { return TakeStep({path}); }

    // Goes through kWaysOut in order, so a Close anywhere on the screen is preferred to an Ok.
    // Among several objects with the same name the last one listed is taken.
    std::optional<std::string> WayOut() const {
        const Json screen = DescribeScreen();
        for (const std::string_view name : kWaysOut) {
            std::optional<std::string> found;
            for (const Json& object : screen["objects"].Items()) {
                const std::string path = object["path"].AsText();
                // The slash makes the name match a whole last part: "Frame/Close" fits,
                // "Frame/AutoClose" does not.
                if (path.ends_with("/" + std::string(name)) && object["tappable"].AsBool() &&
                    !path.starts_with("FeedAd") && !path.starts_with("BannerAd"))
                    found = path;
            }
            if (found) return found;
        }
        return std::nullopt;
    }

    /// Back to the bare map by the buttons on the screen, through a new login if the old one was lost.
    void FindWayOut() {
        const double giveUpAt = Clock::Instance().RealSeconds() + kWayOutSeconds;
        // Each pass looks at the screen afresh and does one thing. A video comes first, then the
        // splash, then the login screen, and only then the buttons of pages, so that none of these
        // is mistaken for an ordinary page.
        while (Clock::Instance().RealSeconds() < giveUpAt) {
            const Json state = driver_.State();
            if (VideoPlays()) {
                driver_.Run("skip-video");
                continue;
            }
            // The splash after a login goes by itself.
            if (!state["ad"].AsText().empty()) {
                driver_.Wait(kSettleSeconds);
                continue;
            }
            // A lost answer of the account's details sends the player back to the login screen.
            if (state["root"].AsText() == "login" || CanTap("LoginButton")) {
                // Stays at 0 for the rest of the round, so that the new login is not spoiled in
                // its turn. The next WalkOnce draws a new share.
                line_.spoiledShare = 0;
                ++logins_;
                try {
                    driver_.Run("login");
                } catch (const DriveError& error) {
                    // A failed login is no failure of the run: it is counted and reported, and the
                    // loop tries again until the time is up.
                    ++failedLogins_;
                    fmt::print(stderr, "{}\n", error.what());
                }
                continue;
            }
            const std::optional<std::string> way = WayOut();
            // All three must hold: a map whose menu cannot be tapped yet, or a page without a way
            // out, is waited for instead.
            if (!way && state["page"].AsText().empty() && CanTap("Menu/Profile")) return;
            if (way) {
                Tap(driver_, *way);
                // A Take or an Ok may start a video, which has to be seen out as after any other
                // tap.
                Settle();
            } else {
                driver_.Wait(kSettleSeconds);
            }
        }
        throw std::runtime_error("no way out: " + ScreenSummary());
    }

    /// A wallet page opens with the sub-panels that were open when it was last left.
    void CloseSubPanels() {
        for (;;) {
            // Read again after each tap, because closing one panel may uncover another. The close
            // button of TiXianPanel itself is passed over, so that panel stays open.
            const Json screen = DescribeScreen();
            std::optional<std::string> close;
            for (const Json& object : screen["objects"].Items()) {
                const std::string path = object["path"].AsText();
                if (object["tappable"].AsBool() && path.ends_with("/Frame/Close") &&
                    !path.ends_with("/TiXianPanel/Frame/Close"))
                    close = path;
            }
            if (!close) return;
            Tap(driver_, *close);
            driver_.Wait(kSettleSeconds);
        }
    }

    /// The page, the box and what can be tapped, for a report.
    std::string ScreenSummary() const {
        std::string tappable;
        const Json screen = DescribeScreen();
        for (const Json& object : screen["objects"].Items()) {
            if (object["tappable"].AsBool()) tappable += " " + object["path"].AsText();
        }
        const Json state = driver_.State();
        return fmt::format("page \"{}\", box \"{}\"; tappable:{}", state["page"].AsText(),
                           state["box"].AsText(), tappable);
    }

    /// The books, and what the game shows of them once every answer comes through again.
    void Judge() {
        // Brings the game back to the map first, which may take a new login. The share is 0 by
        // now, as WalkOnce left it.
        FindWayOut();
        // Answers that were held up end by the time limit.
        driver_.Wait(Settings::Instance().Number("api.timeout_seconds"));
        // Read only after the wait above, since a request that was held up could still change the
        // books until then.
        const int64_t coins = office_->Balance(player_, Purse::Coins);
        const int64_t cash = office_->Balance(player_, Purse::Cash);
        for (const Purse purse : {Purse::Coins, Purse::Cash, Purse::Pool})
            Require(office_->Balance(player_, purse) >= 0, "a balance is below zero");

        int64_t paidVideos = 0, withdrawn = 0;
        // Counted anew from the whole ledger at each judgement, so they must start from zero.
        orders_ = conversions_ = 0;
        // A multiset, because the same sum may rightly be asked for several times and each request
        // allows one withdrawal.
        std::multiset<int64_t> asked;
        for (const Exchange& exchange : line_.exchanges) {
            // Only requests the server handled can account for a withdrawal. An amount that cannot
            // be read counts as 0, which matches no withdrawal of a real sum.
            if (exchange.route == "prv/tixianAdd" && exchange.reachedServer)
                asked.insert(server::FenOf(Json::Parse(exchange.request)["money"].AsText()).value_or(0));
        }
        for (const server::LedgerEntry& entry : office_->Entries(player_, Purse::Cash)) {
            if (entry.reason != Reason::Withdrawal) continue;
            // Withdrawals stand in the ledger as negative amounts. With 50, 50 and 100 asked for,
            // entries of -50 and -50 pass and leave 100 as a request that was not booked; a third
            // -50 finds no match and fails.
            const auto ask = asked.find(-entry.amount);
            Require(ask != asked.end(), fmt::format("{} fen were withdrawn unasked", -entry.amount));
            asked.erase(ask);
            withdrawn -= entry.amount;
            ++orders_;
        }
        for (const server::LedgerEntry& entry : office_->Entries(player_, Purse::Coins)) {
            paidVideos += entry.reason == Reason::Video;
            conversions_ += entry.reason == Reason::Conversion;
        }
        const int64_t paidKeys =
            database_->Integer("SELECT count(*) FROM ad_keys WHERE player = ? AND kind = ? AND coins > 0",
                               player_, server::kRewardedVideo);
        // Catches a key that was paid twice, as when the game repeats a request whose answer was
        // lost, and a key marked as paid without coins in the ledger.
        Require(paidVideos == paidKeys, fmt::format("{} videos were paid for {} keys", paidVideos, paidKeys));
        int64_t savings = 0;
        for (const server::LedgerEntry& entry : office_->Entries(player_, Purse::Pool))
            savings += entry.reason == Reason::Saving;
        // A video that went into the pool is known by the text in its key's refusal, so
        // kSavedVideo must match the server's wording exactly.
        const int64_t savingKeys = database_->Integer(
            "SELECT count(*) FROM ad_keys WHERE player = ? AND refusal = ?", player_, kSavedVideo);
        Require(savings == savingKeys, fmt::format("{} savings were paid for {} keys", savings, savingKeys));
        paidVideos_ = paidVideos;
        // Like the packets below, this is only for the tally; nothing is required of it.
        claimed_ = database_->Integer(
            "SELECT count(*) FROM bills JOIN orders USING (id) WHERE player = ? AND paid_at NOT NULL",
            player_);
        packets_ = 0;
        for (const server::LedgerEntry& entry : office_->Entries(player_, Purse::Coins))
            packets_ += entry.reason == Reason::RedPacket;
        savings_ = savings;

        // The answers of the last round may still have sent the player back to the login screen.
        FindWayOut();
        Require(TapWhenReady("Menu/Profile"), "the profile does not open: " + ScreenSummary());
        driver_.Wait(2);
        CloseSubPanels();
        const Maybe<S_AutoLogin>& login = GameData::Instance().s_AutoLogin;
        // Checked before the figures, since after a new login in another account they would be
        // compared with the wrong books.
        Require(login && login->data && login->data->user_id == player_, "the game is in another account");
        // Coins are shown whole, hence the scale 1. Cash is shown in yuan but held in fen, hence
        // 100 in the lines below: "0.5" is 50.
        RequireShown("CoinCount/Value", 1, coins, "the profile shows other coins");
        RequireShown("Balance/Value", 100, cash, "the profile shows other cash");
        RequireShown("Total/Value", 100, withdrawn, "the profile shows another total withdrawn");
        Require(TapWhenReady("RefreshBtn"), "the withdrawal page does not open: " + ScreenSummary());
        driver_.Wait(2);
        CloseSubPanels();
        RequireShown("hbValueLabel2", 1, coins, "the withdrawal page shows other coins");
        RequireShown("keTiXianHbValue", 100, cash, "the withdrawal page shows other cash");
        FindWayOut();
        RequireShown("TopTweenPosition/hongbao", 1, coins, "the main screen shows other coins");
    }

    static void RequireShown(std::string_view path, int scale, int64_t held, std::string_view problem) {
        const int64_t shown = FigureOf(path, scale);
        Require(shown == held, fmt::format("{}: {} instead of {}", problem, shown, held));
    }

    void PrintTally(int rounds, bool verbose) const {
        std::string faults;
        // Starts after Passed, which the summary prints by itself.
        for (size_t kind = 1; kind < kFaultNames.size(); ++kind)
            faults += fmt::format(", {} {}", line_.counts.at(kind), kFaultNames.at(kind));
        int arrived = 0;
        std::string byRoad;
        for (const auto& [name, tally] : tallies_) {
            arrived += tally.arrived;
            // No division by zero: an entry is made only in WalkOnce, which counts the walk at
            // once.
            byRoad += fmt::format("  {}: {} walks, {} to the end, {:.1f} steps each\n", name, tally.walked,
                                  tally.arrived, static_cast<double>(tally.stepsTaken) / tally.walked);
        }
        // A check that fails throws out of Walk before the tally is printed.
        fmt::print(
            "seed {}: {} rounds, {} reached their end; {} requests, {} passed{}. {} videos, {} paid; {} "
            "savings and {} packets from the pool; {} conversions, {} orders, {} claimed; {} new logins ({} "
            "failed). The books are exact.\n",
            seed_, rounds, arrived, line_.exchanges.size(), line_.counts[0], faults, videos_, paidVideos_,
            savings_, packets_, conversions_, orders_, claimed_, logins_, failedLogins_);
        if (verbose) fmt::print("{}", byRoad);
    }

    int seed_;
    RandomSequence random_;
    // Must be declared before driver_: members are destroyed in reverse order, so the line
    // outlives the driver whose client calls into it.
    FaultLine line_;
    std::optional<server::BackOffice> office_;
    std::optional<server::Database> database_;
    Driver driver_;
    server::PlayerId player_ = 0;
    size_t roundStart_ = 0;
    std::deque<std::string> logLines_;
    struct RoadTally {
        int walked = 0, arrived = 0, stepsTaken = 0;
    };
    std::vector<Road> roads_ = kRoads;
    // The three copies of the pool's road share one entry, since they share a name.
    std::map<std::string_view, RoadTally> tallies_;
    int failedLogins_ = 0;
    // The videos and logins are counted as they happen, while Judge sets the orders and
    // conversions from the ledger.
    int videos_ = 0, logins_ = 0, orders_ = 0, conversions_ = 0;
    int64_t paidVideos_ = 0, claimed_ = 0, packets_ = 0, savings_ = 0;
};

}  // namespace
}  // namespace lumaloo

// The handler belongs to the whole function, so it also reports failures of the setup and of the
// Walker's constructor. The locals are already destroyed when it runs.
int main(int argc, char** argv) try {
    using namespace lumaloo;
    // Without this, writing to a connection whose other end has closed would kill the process; now
    // the write returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    Require(argc == 3 || (argc == 4 && argv[3] == std::string_view("--roads")),
            "usage: lumaloo-netfaults ROUNDS SEED [--roads]");
    // Declared before the walker, so that it is destroyed after everything that uses its files.
    const TempFolder folder;
    const int seed = IntegerArgument(argv[2]);
    // Must be written before the walker starts the game from this folder. The test for even seeds
    // must agree with the one in Walker, or the roads would not fit the edition.
    folder.Write("settings.toml", std::string(kSettings) + std::string(seed % 2 == 0 ? kPoolEdition : ""));
    Walker walker(seed, folder.Path());
    walker.Walk(IntegerArgument(argv[1]), argc == 4);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
