/*
 * Carries a display advertisement from the request to show it to the reports on it. Show passes
 * the device's own gates, then the operator's ban, then fetches a key that goes to Java with the
 * page code. When the phone reports the impression, its record is parsed and sent to the server in
 * two calls. QueuedAd adds the unit and the cool-down, and StripAd starts that cool-down when the
 * strip closes.
 */
#include "native/ads/display_ad.hpp"

#include "api/calls/ads.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "native/bridge/platform.hpp"

namespace lumaloo {
namespace {

constexpr int kFeedsThePool = 1;

struct ShowRecord {
    std::string platform, ecpm, key, slotId;
    int position = 0;
    int64_t startTime = 0, endTime = 0;
};

Maybe<ShowRecord> ParseShowRecord(std::string_view text, bool withEndTime) {
    // Places in the record split at '|'. Fields 2 and 3 are skipped, so the key is 5, the slot 6,
    // the position 7 and the end time 8.
    enum Field : size_t { kPlatform = 0, kEcpm = 1, kStart = 4, kKey, kSlot, kPosition, kEnd };
    const std::vector<std::string_view> fields = Split(text, '|');
    // A record needs at least 8 fields, or 9 with an end time. Further fields are ignored.
    if (fields.size() <= (withEndTime ? kEnd : kPosition)) return {};
    const std::optional<int> position = ParseInt(fields[kPosition]);
    const std::optional<int64_t> start = ParseInt64(fields[kStart]);
    // A kind that reports no end time gets 0 here, which passes the check below as a valid number.
    const std::optional<int64_t> end = withEndTime ? ParseInt64(fields[kEnd]) : 0;
    if (!position || !start || !end) return {};
    return ShowRecord{.platform = std::string(fields[kPlatform]),
                      .ecpm = std::string(fields[kEcpm].empty() ? "0" : fields[kEcpm]),
                      .key = std::string(fields[kKey]),
                      .slotId = std::string(fields[kSlot]),
                      .position = *position,
                      .startTime = *start,
                      .endTime = *end};
}

std::string_view Outcome(bool succeeded) {
    return succeeded ? "成功" : "失败";
}

}  // namespace

void DisplayAd::OnAttach() {
    JavaMessages::Instance().Listen(*this, "onAdShowCallBack", [this](std::string record) {
        StartTask(OnImpression(std::move(record)));
    });
    Ignore({"onAdClickCallBack"});
}

Task<> DisplayAd::TryToShow(std::string pos_code) {
    // The local gates come first, so a kind that is cooling down costs no request.
    if (!OnAndroid() || !IsReady()) co_return;
    // The answer is the reason for a ban, shown to the player as it stands; an empty one means the
    // show may go on.
    if (const std::string ban = co_await HttpHelper::SelectAdControl(pos_code); !ban.empty()) {
        BoxManager::Instance().ShowPopupMessage(ban);
        co_return;
    }
    const auto key = co_await HttpHelper::GetCreateAds(AdType(), kFeedsThePool);
    if (!key) co_return;
    if (key->code == kAnswerSuccess) {
        ShowWithKey(key->data, std::move(pos_code));
    } else if (key->code == kAnswerRefused) {
        // A refusal ends quietly in the log and keeps the login, unlike the unexpected codes
        // below.
        Log::Debug("没有取到服务器的key");
    } else {
        LoseLogin(key->code, "网络错误，请重新登陆！");
    }
}

void DisplayAd::ShowWithKey(std::string key, std::string pos_code) {
    Call(Kind().showMethod, {std::move(key), std::move(pos_code)});
}

Task<> DisplayAd::OnImpression(std::string showRecord) {
    co_await Report(std::move(showRecord));
}

Task<Maybe<bool>> DisplayAd::Report(std::string showRecord) {
    const Maybe<ShowRecord> parsed = ParseShowRecord(showRecord, Kind().reportsEndTime);
    // An unreadable record gives an empty result, which callers can tell from false, the answer
    // for revenue that the server did not accept.
    if (!parsed) {
        // The record holds a key, so it stays out of the log.
        Log::Error("The phone's record of a {} cannot be read", Kind().adType);
        co_return {};
    }
    const ShowRecord& shown = *parsed;
    const bool recorded = co_await HttpHelper::SetAdrecord(shown.key, shown.ecpm, shown.position, AdType(),
                                                           shown.startTime, shown.slotId, shown.platform);
    Log::Debug("{}广告记录上传{}", Kind().logName, Outcome(recorded));
    // Sent even when the first report failed, and it alone decides the result: a negative figure
    // means failure, while 0 still counts as accepted.
    const int figure =
        co_await HttpHelper::LookAdsEncy(shown.key, shown.ecpm, shown.position, AdType(), shown.startTime,
                                         shown.endTime, shown.slotId, shown.platform);
    Log::Debug("{}广告上传{}", Kind().logName, Outcome(figure >= 0));
    co_return figure >= 0;
}

Task<> QueuedAd::Init() {
    if (!OnAndroid()) co_return;
    co_await NextFrame();
    const std::string unit = FindUnit();
    // Thrown before Java is called, so the phone is never initialised with an empty unit.
    if (unit.empty()) throw MissingError(std::string(Kind().noUnitLine));
    Call("Init", {unit, UserIdForJava()});
    co_await NextFrame();
}

bool QueuedAd::IsReady() {
    // A cool-down of 0 also covers a kind that has none and one that has not started any yet.
    if (GetVideoPlayCD() <= 0) return true;
    Log::Debug("{}冷却中", Kind().logName);
    return false;
}

void StripAd::OnAttach() {
    // The base class registers the impression callback; without this call a strip's shows would go
    // unreported.
    QueuedAd::OnAttach();
    // The cool-down runs from the close, not from the show, so a strip that stays up for long does
    // not use it up.
    JavaMessages::Instance().Listen(*this, "CloseCallBack", [this](std::string) { SetVideoPlayLastTime(); });
}

void StripAd::ShowOrClose() {
    if (!Forbid()) Close();
}

bool StripAd::Forbid() {
    const std::string_view javaClass = Kind().javaClass;
    // Logs the part after the last dot, as "Banner" for "a.b.Banner". Without a dot, rfind gives
    // npos, adding 1 wraps to 0, and the whole name is logged.
    Log::Debug("不能显示{}", javaClass.substr(javaClass.rfind('.') + 1));
    CallStatic("SetCanShow", {false});
    return false;
}

}  // namespace lumaloo
