/*
 * Follows an advertisement through its life: which unit to show, whether the player may see it,
 * the key for it, and then the report or claim of what it earned. GetAdposition has to fill
 * GameData::result_AdPos before GetAdpositionSigle can find a unit id. The key from GetCreateAds
 * goes into the later reports as `sign`, and also encrypts the revenue in LookAdsEncy and
 * GetCoinByTransID. Helpers may throw on bad input or answers; OrFailure around them gives the
 * caller a fallback value.
 */
#include "api/calls/ads.hpp"

#include "api/endpoint.hpp"
#include "api/game_data.hpp"
#include "api/requests/ads.hpp"
#include "engine/routines/wait.hpp"
#include "net/ciphers/revenue_cipher.hpp"

namespace lumaloo::HttpHelper {
namespace {

// Below zero, so that it cannot be mistaken for a successful answer of 0.
constexpr int kReportFailed = -1;
constexpr double kResendPauseSeconds = 1;

Task<bool> AskPositions() {
    const auto answer =
        co_await Call<AdpositionModelResponse>({"advertisingguration", "adposition"}, AdpositionModel{});
    GameData::Instance().result_AdPos = answer;
    for (const AdData& position : *answer->data) {
        Log::Debug("Position {} ({}) is unit {}", position.coding, position.position_des, position.ad_id);
    }
    co_return true;
}

// The server says whether the position is on, but the unit id comes from the stored list. If the
// answer for 7 is on with coding "7", and the list holds coding 7 with ad_id 42, the result is
// "42". A position that is refused, off or not in the list gives the empty text.
Task<std::string> AskPosition(int coding) {
    const auto answer = co_await Call<TransferResponse<AdInfoSigle>>(
        {"advertisingguration", "adpositionTwo"}, C_AdPoseSigle{.coding = std::to_string(coding)});
    if (answer->code != kAnswerSuccess || answer->data->is_switch != 1) co_return "";
    for (const AdData& position : *GameData::Instance().result_AdPos->data) {
        if (std::to_string(position.coding) == answer->data->coding) co_return std::to_string(position.ad_id);
    }
    co_return "";
}

Task<Maybe<CreatAdsModelResponse>> AskAdKey(CreateAdsModel request) {
    // The `data` of a refusal may have any shape, so it is not read as a key.
    const auto answer = co_await Call<S_CommonData>({"Advertising", "createAds"}, std::move(request));
    // The caller still gets the refusal's code, beside an empty key.
    co_return CreatAdsModelResponse{*answer, answer->code == kAnswerSuccess ? answer->data.AsText() : ""};
}

/// The report comes with its revenue still plain.
Task<int> ReportRevenue(LookAdsEncry report) {
    report.device_id = Device().DeviceId();
    // Must come before the report is moved into the call, and must run once per report, since it
    // overwrites the plain revenue.
    report.ecpm = EncryptByAESCorvel(report.sign, report.ecpm);
    const auto answer = co_await Call<AddCoinResponse>({"advertising", "lookAdsEncry"}, std::move(report));
    co_return answer->code == kAnswerSuccess ? answer->data : kReportFailed;
}

// Stops a claim with an unreadable number before it is sent. A position of "abc" throws "the
// video's position is not a number" instead of going out as 0.
template <class Number>
Number Required(std::optional<Number> number, std::string_view what) {
    if (!number) throw MissingError(fmt::format("the video's {} is not a number", what));
    return *number;
}

// The same key encrypts the revenue and travels as `sign`, so the two must come from the same
// video.
GetCoinByTransID2 ClaimOf(const WatchedVideo& video) {
    GetCoinByTransID2 claim{.ecpm = EncryptByAESCorvel(video.key, video.ecpm),
                            .ad_platform = video.sdkName,
                            .slot_id = video.slotId,
                            .position_coding = Required(ParseInt(video.posCode), "position"),
                            .device_id = Device().DeviceId(),
                            .sign = video.key,
                            .is_click = video.isClick,
                            .is_transmit = video.isTransmit,
                            .is_award = video.isAward,
                            .is_skip_ad = video.isSkipAd,
                            .errorCode = Required(ParseInt(video.errcode), "error code")};
    // An empty time leaves the request's default in place; a time that is given must parse, or the
    // claim throws.
    if (!video.showTime.empty()) claim.start_time = Required(ParseInt64(video.showTime), "start");
    if (!video.endTime.empty()) claim.end_time = Required(ParseInt64(video.endTime), "end");
    return claim;
}

// Takes the video by value, so the coroutine owns its copy across the wait.
Task<Maybe<S_JiLiShiPinReward>> Claim(WatchedVideo video) {
    constexpr Route kRoute{"advertising", "getCoinByTransID"};
    if (video.transId.empty()) co_return co_await Call<S_JiLiShiPinReward>(kRoute, ClaimOf(video));
    // The qualifier is needed: inside HttpHelper the bare name finds the function
    // GetCoinByTransID, not the request type. This request is the plain claim with the transaction
    // id added.
    co_return co_await Call<S_JiLiShiPinReward>(kRoute,
                                                lumaloo::GetCoinByTransID{ClaimOf(video), video.transId});
}

}  // namespace

Task<bool> GetAdposition() {
    return OrFailure(AskPositions());
}

Task<std::string> GetAdpositionSigle(int coding) {
    return OrFailure(AskPosition(coding));
}

Task<Maybe<CreatAdsModelResponse>> GetCreateAds(std::string adType, int isPool) {
    return OrFailure(AskAdKey({.is_pool = isPool, .ad_type = std::move(adType)}));
}

Task<Maybe<TagsResponse>> GetAdcontrol() {
    return OrFailure(Call<TagsResponse>({"Advertising", "Adcontrol"}, C_AdCtrl{}));
}

Task<std::string> SelectAdControl(std::string posCode) {
    const Maybe<TagsResponse> bans = co_await GetAdcontrol();
    // Without an answer the player counts as banned, because an empty text would let the
    // advertisement show.
    if (!bans) co_return "当前无法观看广告";
    for (const TagsItem& ban : bans->data) {
        // Codes are compared as text, but the notice is looked up by number, with 0 for a code
        // that does not parse.
        if (ban.tags == posCode) co_return GameData::GetAdBanInfo(ParseInt(posCode).value_or(0));
    }
    co_return "";
}

Task<bool> SetAdrecord(std::string key, std::string ecpm, int positionCode, std::string adType,
                       int64_t startTime, std::string slotId, std::string adPlatform) {
    // An unreadable revenue is recorded as 0 here, and is not encrypted by this function, unlike
    // in LookAdsEncy.
    const Adrecord record{.ecpm = ParseFloat(ecpm).value_or(0),
                          .sign = std::move(key),
                          .ad_platform = std::move(adPlatform),
                          .slot_id = std::move(slotId),
                          .ad_type = std::move(adType),
                          .start_time = startTime,
                          .position_coding = positionCode};
    return OrFailure(CallForSuccess({"advertising", "adrecord"}, record), false, "19回调Error:");
}

Task<int> LookAdsEncy(std::string key, std::string ecpm, int positionCode, std::string adType,
                      int64_t startTime, int64_t endTime, std::string slotId, std::string adPlatform) {
    const LookAdsEncry report{.ecpm = std::move(ecpm),
                              .sign = std::move(key),
                              .ad_platform = std::move(adPlatform),
                              .slot_id = std::move(slotId),
                              .ad_type = std::move(adType),
                              .start_time = startTime,
                              .end_time = endTime,
                              .position_coding = positionCode};
    // ReportRevenue works on its own copy, where it fills in the device id and encrypts the
    // revenue.
    return OrFailure(ReportRevenue(report), kReportFailed);
}

Task<Maybe<S_JiLiShiPinReward>> GetCoinByTransID(WatchedVideo video) {
    // The video is copied because the second attempt may need it. A refusal is an answer too, so
    // it is returned at once without a resend.
    if (const auto reward = co_await OrFailure(Claim(video))) co_return reward;
    // Sending again is safe: the server pays a key once, and repeats its answer.
    co_await RealSeconds(kResendPauseSeconds);
    co_return co_await OrFailure(Claim(std::move(video)));
}

}  // namespace lumaloo::HttpHelper
