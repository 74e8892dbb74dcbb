#include "native/push/push_schedule.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/json/record.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

constexpr int kStaminaReminderId = 7;
/// Android numbers the one-off reminders from here on, and the others from 1.
constexpr int kFirstOneOffId = 11;

constexpr std::string_view kAndroidFailure = "Android push message error: ";
constexpr std::string_view kIosFailure = "iOS push message error: ";

struct AndroidNotification {
    RECORD((int, type), (std::string, title), (std::string, text), (std::string, time),
           (std::vector<int>, days), (int, id))
};

/// Empty when the stamina is full, or when the moment cannot be told.
std::string StaminaFullMoment(std::string_view failure) {
    try {
        const int64_t missing =
            int64_t{LocalDataBase::maxPower} - LocalDataBase::Instance().GetDataNum(DataType::power);
        if (missing <= 0) return "";
        const int64_t fullAt = Clock::Instance().UnixSeconds() + missing * LocalDataBase::coolDownSecond;
        return DateTime::LocalFromUnixSeconds(fullAt).Format("yyyyMMddHHmmss");
    } catch (const std::exception& error) {
        Log::Error("{}{}", failure, error.what());
        return "";
    }
}

/// The row's time in a schedule. Of the one-off reminders only that of the stamina can have one.
std::optional<std::string> TimeOf(const Tab_PushMessage& row, const std::string& staminaFullMoment) {
    if (row.MsgType() != kOneOffReminder) return row.Time();
    if (row.SPMId() != kStaminaReminderId || staminaFullMoment.empty()) return {};
    return staminaFullMoment;
}

}  // namespace

std::string DictSystemPushMessageBlo::getPushMsg() {
    const std::string moment = StaminaFullMoment(kAndroidFailure);
    try {
        std::vector<AndroidNotification> schedule;
        int nextId = 1;
        int nextOneOffId = kFirstOneOffId;
        for (const auto& [key, row] : TableManager::GetPushMessage()) {
            // A reminder that is left out still takes its id, so that the others keep theirs.
            const int id = row.MsgType() == kOneOffReminder ? nextOneOffId++ : nextId++;
            const std::vector<int> days = ParseReminderDays(row.Days());
            if (const std::optional<std::string> time = TimeOf(row, moment)) {
                schedule.push_back({row.MsgType(), row.MsgName(), row.MsgText(), *time, days, id});
            }
        }
        return ToJson(schedule).Dump();
    } catch (const std::exception& error) {
        Log::Error("{}{}", kAndroidFailure, error.what());
        return "[]";
    }
}

Maybe<std::vector<iOSNotification>> DictSystemPushMessageBlo::getIOSPushMsg() {
    const std::string moment = StaminaFullMoment(kIosFailure);
    try {
        std::vector<iOSNotification> schedule;
        for (const auto& [key, row] : TableManager::GetPushMessage()) {
            if (row.MsgType() != kWeeklyReminder && row.MsgType() != kOneOffReminder) continue;
            if (const std::optional<std::string> time = TimeOf(row, moment)) {
                schedule.push_back({row.MsgType(), row.MsgName(), row.MsgText(), *time, row.Days()});
            }
        }
        Log::Debug("lsRes Count:{}", schedule.size());
        return schedule;
    } catch (const std::exception& error) {
        Log::Error("{}{}", kIosFailure, error.what());
        return {};
    }
}

}  // namespace lumaloo
