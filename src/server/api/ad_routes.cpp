// Advertisement positions, keys and records, and what an advertisement pays.

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"
#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

constexpr const char* kUnknownKey = "广告凭证无效";

std::set<int64_t> BannedPositions(const Call& call) {
    const std::vector<int64_t>& forAll = call.config.ads.bannedPositions;
    std::set<int64_t> banned(forAll.begin(), forAll.end());
    Rows rows = call.database.Query("SELECT position FROM banned_positions WHERE player = ?", call.player.id);
    while (rows.Next()) banned.insert(rows.Integer(0));
    return banned;
}

const AdPosition* PositionOfKind(const Call& call, std::string_view kind) {
    const auto found = std::ranges::find(call.config.ads.positions, kind, &AdPosition::kind);
    return found == call.config.ads.positions.end() ? nullptr : &*found;
}

Json Positions(Call& call) {
    const std::set<int64_t> banned = BannedPositions(call);
    Json list = Json::array();
    for (const AdPosition& position : call.config.ads.positions) {
        list.push_back({{"ad_id", position.unit},
                        {"coding", position.code},
                        {"position_des", position.kind},
                        {"is_switch", banned.contains(position.code) ? "0" : "1"}});
    }
    return list;
}

Json OnePosition(Call& call) {
    const std::vector<AdPosition>& positions = call.config.ads.positions;
    const auto position = std::ranges::find(positions, call.fields.Integer("coding"), &AdPosition::code);
    Require(position != positions.end(), "广告位不存在");
    return {{"ad_id", position->unit},
            {"coding", std::to_string(position->code)},
            {"position_des", position->kind},
            {"is_switch", int{!BannedPositions(call).contains(position->code)}}};
}

Json BanList(Call& call) {
    Json list = Json::array();
    for (const int64_t position : BannedPositions(call)) list.push_back({{"tags", std::to_string(position)}});
    return list;
}

Json IssueKey(Call& call) {
    const std::string kind = call.fields.Text("ad_type");
    Require(PositionOfKind(call, kind) != nullptr, "广告类型不存在");
    return call.OpenAdKeys().Issue(kind, call.fields.Integer("is_pool") != 0);
}

AdKey KeyOf(const Call& call) {
    const std::optional<AdKey> key = call.OpenAdKeys().Find(call.fields.Text("sign"));
    Require(key.has_value(), kUnknownKey);
    return *key;
}

void RecordShowing(const Call& call, const AdKey& key, std::string ecpm) {
    const Fields& fields = call.fields;
    call.OpenAdKeys().Record(key.id, {fields.Integer("position_coding"), fields.Text("ad_platform"),
                                      fields.Text("slot_id"), std::move(ecpm)});
}

Json Impression(Call& call) {
    RecordShowing(call, KeyOf(call), Json(call.fields.Number("ecpm")).dump());
    return nullptr;
}

/// The revenue is only kept for the record: it is the client's word, so no payment depends on it.
std::string RevenueOf(const Call& call) {
    try {
        const std::string cipher = FromBase64(call.fields.Text("ecpm"));
        std::string revenue = AesDecrypt(call.fields.Text("sign"), call.config.ads.revenueIv, cipher);
        Require(revenue.find_first_not_of("0123456789.-") == std::string::npos, kBadRequest);
        return revenue;
    } catch (const CryptoError&) {
        throw Refusal(kBadRequest);
    }
}

Settlement SettleVideo(const Call& call) {
    const RewardsConfig& rewards = call.config.rewards;
    if (call.fields.Integer("is_award") != 1) return {.refusal = "请完整观看视频"};
    if (!call.OpenCounts().TryAdd(DailyCounts::kPaidVideos, rewards.paidVideosPerDay)) {
        return {.refusal = "今日视频福利达到上限，请明日再来！"};
    }
    call.OpenTeam().Earn(call.player, rewards.videoCoins, Reason::Video);
    return {rewards.videoCoins};
}

Settlement SettleDisplay(const Call& call, const AdKey& key) {
    const PoolConfig& pool = call.config.pool;
    if (!key.feedsPool || !call.OpenCounts().TryAdd(DailyCounts::kPaidDisplays, pool.paidDisplaysPerDay))
        return {};
    call.OpenLedger().Move(Purse::Pool, pool.displayCoins, Reason::Display);
    return {pool.displayCoins};
}

bool IsBanned(const Call& call, const AdKey& key) {
    const std::set<int64_t> banned = BannedPositions(call);
    const AdPosition* position = PositionOfKind(call, key.kind);
    return !position || banned.contains(position->code) ||
           banned.contains(call.fields.Integer("position_coding"));
}

/// The first claim on a key decides, for better or worse. Every later one gets the same answer.
Json Claim(Call& call, bool forVideo) {
    AdKey key = KeyOf(call);
    Require((key.kind == kRewardedVideo) == forVideo, kUnknownKey);
    if (!key.settlement) {
        RecordShowing(call, key, RevenueOf(call));
        if (IsBanned(call, key)) {
            key.settlement = {.refusal = "禁看广告"};
        } else {
            key.settlement = forVideo ? SettleVideo(call) : SettleDisplay(call, key);
        }
        call.OpenAdKeys().Settle(key.id, *key.settlement);
    }
    if (!key.settlement->refusal.empty()) {
        call.code = Code::Failure;
        call.message = key.settlement->refusal;
    }
    return key.settlement->coins;
}

}  // namespace

Routes AdRoutes() {
    return {{"advertisingguration/adposition", Positions},
            {"advertisingguration/adpositionTwo", OnePosition},
            {"Advertising/Adcontrol", BanList},
            {"Advertising/createAds", IssueKey},
            {"advertising/adrecord", Impression},
            {"advertising/lookAdsEncry", [](Call& call) { return Claim(call, false); }},
            {"advertising/getCoinByTransID", [](Call& call) { return Claim(call, true); }}};
}

}  // namespace lumaloo::server
