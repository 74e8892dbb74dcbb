// The daily sign-in, the daily counters and the red-packet pool.

#include <nlohmann/json.hpp>

#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

/// The `status` with which the game reports that a packet was taken. Any other means "keep saving".
constexpr int64_t kBigPacket = 1, kSmallPacket = 2;
constexpr std::string_view kPacketVideos = "packet_videos";
// OpenPacket raises this counter and OpenedPackets reads it, so both need the same name.
constexpr std::string_view kOpenedPackets = "opened_packets";

// Worked out anew by StreakOf for the calendar and for signing in, so that both agree on which
// place is due.
struct Streak {
    int64_t today = 0;
    /// The days in a row that were signed up to yesterday.
    int64_t daysBefore = 0;
    bool signedToday = false;
    /// Today's place in the calendar, from 0.
    int64_t place = 0;
};

// A row in sign_ins holds the streak its day reached, so yesterday's row alone tells how long the
// streak is. A day without a row has to read as 0, which is how a missed day starts the count
// again.
Streak StreakOf(const Call& call) {
    const auto streakOn = [&](int64_t day) {
        return call.database.Integer("SELECT streak FROM sign_ins WHERE player = ? AND day = ?",
                                     call.player.id, day);
    };
    const int64_t today = DayOf(call.nowSeconds), daysBefore = streakOn(today - 1);
    // The calendar repeats: with 7 places, 9 days before today give place 9 % 7 = 2, the third
    // day. The list of coins is the divisor and must not be empty.
    return {today, daysBefore, streakOn(today) > 0, daysBefore % std::ssize(call.config.rewards.signInCoins)};
}

Json SignInCalendar(Call& call) {
    const Streak streak = StreakOf(call);
    const std::vector<int64_t>& coins = call.config.rewards.signInCoins;
    Json list = Json::array();
    for (int64_t place = 0; place < std::ssize(coins); ++place) {
        // Places before today's were signed in this round of the calendar. Today's own place
        // counts only once SignIn has stored its row.
        const bool isSigned = place < streak.place || (place == streak.place && streak.signedToday);
        // The date is today's, moved by the distance between the places: when today is place 2,
        // place 0 shows the day before yesterday.
        list.push_back({{"id", place + 1},
                        {"weigh", place + 1},
                        {"name", "第" + std::to_string(place + 1) + "天"},
                        {"coin", coins[place]},
                        {"is_sign", isSigned},
                        {"status_text", isSigned ? "已签到" : "未签到"},
                        {"sign_time", DayText(streak.today + place - streak.place)}});
    }
    // The bool adds 1 once today is signed: 4 days before make 5.
    return {{"list", std::move(list)}, {"consecutive_days", streak.daysBefore + streak.signedToday}};
}

Json SignIn(Call& call) {
    const Streak streak = StreakOf(call);
    Require(!streak.signedToday, "今天已签到!");
    // The game counts the days from 1 and `place` counts from 0. An earlier or later day of the
    // calendar is refused.
    Require(call.fields.Integer("id") == streak.place + 1, "只能领取今天的签到奖励");
    // The stored streak includes today, so tomorrow's StreakOf can carry on from this row.
    call.database.Run("INSERT INTO sign_ins VALUES (?, ?, ?)", call.player.id, streak.today,
                      streak.daysBefore + 1);
    // The place is a remainder of the list's size, so the index is in range.
    const int64_t coins = call.config.rewards.signInCoins[streak.place];
    call.OpenTeam().Earn(call.player, coins, Reason::SignIn);
    return coins;
}

// The game names a source by a number or by the title of the packet. Both titles stand for the
// same reason, and an unknown source refuses the request.
Reason GrantNamed(std::string_view source) {
    if (source == "1") return Reason::SignIn;
    if (source == "5") return Reason::Video;
    Require(source == "锦鲤大包" || source == "小额领取", kBadRequest);
    return Reason::RedPacket;
}

/// The coins were paid when they were granted. This only says whether there was such a grant.
Json AcknowledgeGrant(Call& call) {
    const Ledger ledger = call.OpenLedger();
    Require(ledger.GrantedLately(GrantNamed(call.fields.Text("source")), call.fields.Integer("coin")),
            "没有这笔奖励");
    return ledger.Balance(Purse::Coins);
}

Json DayCount(Call& call) {
    const RewardsConfig& rewards = call.config.rewards;
    const std::string counter = call.fields.Text("key"), act = call.fields.Text("act");
    const bool isRing = counter == "round_look_max_nums";
    Require((isRing || counter == "coin_look_max_nums") && (act == "get" || act == "add"), kBadRequest);
    const int64_t limit = isRing ? rewards.ringVideosPerDay : rewards.gameVideosPerDay;

    DailyCounts counts = call.OpenCounts();
    // A full counter is no error here. Whether the video was added is not reported, and the answer
    // simply carries the count.
    if (act == "add") counts.TryAdd(counter, limit);
    // Once no video pays, the counter reads as full, so that the player is not offered one in vain.
    const bool videosPay = counts.Get(DailyCounts::kPaidVideos) < rewards.paidVideosPerDay;
    // With a limit of 20 and no paid videos left, the answer is 20 of "20" even if this counter
    // stands at 3.
    return {{"count", videosPay ? counts.Get(counter) : limit}, {"all", std::to_string(limit)}};
}

Json Group(Call& call) {
    const PoolConfig& pool = call.config.pool;
    return {{"name",
             {{"id", pool.groupCode},
              {"coding", pool.groupCode},
              {"names", pool.groupName},
              {"big_packet_threshold", std::to_string(pool.bigPacketCoins)}}},
            {"users", Json::array()},
            {"tricks", Json::array()},
            {"ad", Json::array()}};
}

// The group's code may be left out. If it is sent, it must be that of the one configured group.
void RequireGroup(const Call& call) {
    Require(
        !call.fields.Has("names_coding") || call.fields.Integer("names_coding") == call.config.pool.groupCode,
        "红包群不存在");
}

Json Pool(Call& call) {
    RequireGroup(call);
    return {{"big_packet_threshold", call.config.pool.bigPacketCoins},
            {"pool_coin", call.OpenLedger().Balance(Purse::Pool)}};
}

/// Without an amount, the whole pool is meant.
Json OpenPacket(Call& call) {
    RequireGroup(call);
    Ledger ledger = call.OpenLedger();
    const int64_t held = ledger.Balance(Purse::Pool);
    const int64_t coins = call.fields.Has("coin") ? call.fields.Integer("coin") : held;
    // With 300 in the pool, no amount takes all 300 and an amount of 120 leaves 180. An empty pool
    // makes the default 0, which the first half of the check refuses.
    Require(coins > 0 && coins <= held, "金币池的奖励不足");
    // The coins leave the pool before they are paid out, both under RedPacket. GrantNamed gives
    // that same reason for the packet titles when the game asks about the grant.
    ledger.Move(Purse::Pool, -coins, Reason::RedPacket);
    call.OpenTeam().Earn(call.player, coins, Reason::RedPacket);

    DailyCounts counts = call.OpenCounts();
    // Set is used because this counter has no daily limit, unlike those that go through TryAdd.
    counts.Set(kOpenedPackets, counts.Get(kOpenedPackets) + 1);
    // The video that opened the packet has had its reward.
    AdKeys keys = call.OpenAdKeys();
    // A packet opens even when no video was just shown; then there is no key to settle.
    if (const auto video = keys.JustShownVideo()) keys.Settle(*video, {.refusal = "这段视频已用于开启红包"});
    return coins;
}

/// To keep saving, the player watches a video. Its key pays into the pool, once, in place of a claim.
Json PoolChoice(Call& call) {
    RequireGroup(call);
    const int64_t choice = call.fields.Integer("status");
    AdKeys keys = call.OpenAdKeys();
    const std::optional<int64_t> video = keys.JustShownVideo();
    // TryAdd has to stay last: it uses up one of the day's paid videos, and the checks before it
    // keep a taken packet or a missing video from costing one. DayCount reads the same counter.
    if (choice != kBigPacket && choice != kSmallPacket && video &&
        call.OpenCounts().TryAdd(DailyCounts::kPaidVideos, call.config.rewards.paidVideosPerDay)) {
        call.OpenLedger().Move(Purse::Pool, call.config.pool.savingCoins, Reason::Saving);
        keys.Settle(*video, {.refusal = "这段视频已用于攒红包"});
    }
    // The answer is the pool's balance whether or not anything was saved, so a used-up day is no
    // refusal.
    return call.OpenLedger().Balance(Purse::Pool);
}

Json CountPacketVideo(Call& call) {
    DailyCounts counts = call.OpenCounts();
    // Counts without a limit; the answer is the new count.
    counts.Set(kPacketVideos, counts.Get(kPacketVideos) + 1);
    return counts.Get(kPacketVideos);
}

Json OpenedPackets(Call& call) {
    return call.OpenCounts().Get(kOpenedPackets);
}

}  // namespace

// No access is named for these routes, so they take the default of the route type.
Routes RewardRoutes() {
    return {{"prv/signList", SignInCalendar},
            {"prv/sign", SignIn},
            {"prv/dayCount", DayCount},
            {"Advertising/addCoin", AcknowledgeGrant},
            {"Redenvelope/getgroup", Group},
            {"Advertising/userPoolCoin", Pool},
            {"Advertising/addUserCoin", OpenPacket},
            {"Advertising/poolbehaviour", PoolChoice},
            {"Advertising/unpackingQuantity", CountPacketVideo},
            {"Advertising/unpackingNumber", OpenedPackets}};
}

}  // namespace lumaloo::server
