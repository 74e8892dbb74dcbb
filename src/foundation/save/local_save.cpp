/*
 * Keeps the player's counts, switches and level progress in the preferences. Plain getters and
 * setters go straight to the store, while the methods that add or take go through Change, which
 * keeps a count within its bounds. Level records are also held in memory, in copyModels:
 * InitCopyDatas must fill it before a star can be read or set, and SetCopyStar writes to both
 * places.
 */
#include "foundation/save/local_save.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

// Values on the player's device are found by these strings, so changing one loses what was stored
// under it.
constexpr std::string_view kFirstGiftKey = "HadGetChargeGift";
constexpr std::string_view kGiftLevelKey = "HadGetChargeGiftLevel";
constexpr std::string_view kLastChargeKey = "GetChargeNum";
constexpr std::string_view kFreeDrawsKey = "ChouFree";
constexpr std::string_view kSelectedLevelKey = "selectLevel";
constexpr std::string_view kStaminaClockKey = "systime";
constexpr int kLevelsPerGift = 10;

std::string CurrencyKey(DataType type) {
    return "DataNum" + NameOf(type);
}
std::string BoosterKey(EquipEnumID type) {
    return "EquipType" + NameOf(type);
}
// The longer prefix keeps this count apart from the lasting one: "EquipTypeTmpHammer" beside
// "EquipTypeHammer".
std::string LevelBoosterKey(EquipEnumID type) {
    return "EquipTypeTmp" + NameOf(type);
}
std::string HeadStartKey(EquipTypeTmp type) {
    return "EquipTypeTmpNot" + NameOf(type);
}
// The day is part of the key, so a share recorded today is not found tomorrow.
std::string SharedTodayKey() {
    const CalendarTime today = DateTime::Now().Calendar();
    return fmt::format("shareTime:{}:{}:{}", today.year, today.month, today.day);
}

Preferences& Store() {
    return Preferences::Instance();
}

/// Changes a count, keeping it within its bounds. Returns by how much it would have left them.
int64_t Change(std::string_view key, int64_t change, int least, int most) {
    // Added in 64 bits, so a count near INT_MAX cannot overflow before it is clamped. With 32760
    // held, 10 added and a limit of 32767, it keeps 32767 and returns 3.
    const int64_t wanted = Store().GetInt(key) + change;
    const int64_t kept = std::clamp<int64_t>(wanted, least, most);
    Store().SetInt(key, static_cast<int>(kept));
    return wanted - kept;
}

// Only the upper bound can cut anything off here, and a remainder above 0 means that it did.
bool AddUpTo(std::string_view key, int amount, int most) {
    return Change(key, amount, INT_MIN, most) <= 0;
}

/// Returns what was lacking.
int64_t Take(std::string_view key, int64_t amount) {
    // With 2 held and 5 asked for, Change keeps 0 and returns -3, so 3 were lacking.
    return std::max<int64_t>(0, -Change(key, -amount, 0, INT_MAX));
}

// Levels count from 1 and the vector from 0. For level 0 the unsigned subtraction wraps to a huge
// index, so at() throws there just as it does past the last level.
CopyDataModel& RecordOf(int level) {
    return LocalDataBase::Instance().copyModels.at(static_cast<size_t>(level) - 1);
}

}  // namespace

// Clearing walks the booster table, so the tables should be loaded before this service is first
// used.
LocalDataBase::LocalDataBase() {
    ClearTmpData();
}

int LocalDataBase::GetDataNum(DataType type) const {
    return Store().GetInt(CurrencyKey(type));
}
void LocalDataBase::SetDataNum(DataType type, int number) {
    Store().SetInt(CurrencyKey(type), number);
}
void LocalDataBase::AddDataNum(DataType type, int number) {
    AddUpTo(CurrencyKey(type), number, INT_MAX);
}
bool LocalDataBase::DecreaseDataNum(DataType type, int num) {
    return Take(CurrencyKey(type), num) == 0;
}

int LocalDataBase::GetEquipNum(EquipEnumID type) const {
    return Store().GetInt(BoosterKey(type));
}
void LocalDataBase::SetEquipNum(EquipEnumID type, int num) {
    Store().SetInt(BoosterKey(type), num);
}
bool LocalDataBase::AddEquipNum(EquipEnumID type, int num) {
    return AddUpTo(BoosterKey(type), num, kMaxBoosterCount);
}
// With 2 won in this level and 4 kept, a cost of 5 empties the first count and takes the other 3
// from the second, leaving 1.
bool LocalDataBase::DecreaseEquipNum(EquipEnumID type, int num) {
    const int64_t lacking = Take(LevelBoosterKey(type), num);
    return lacking == 0 || Take(BoosterKey(type), lacking) == 0;
}

int LocalDataBase::GetEquipTmpNum(EquipEnumID type) const {
    return Store().GetInt(LevelBoosterKey(type));
}
void LocalDataBase::SetEquipTmpNum(EquipEnumID type, int num) {
    Store().SetInt(LevelBoosterKey(type), num);
}
bool LocalDataBase::AddEquipTmpNum(EquipEnumID type, int num) {
    return AddUpTo(LevelBoosterKey(type), num, kMaxBoosterCount);
}
int LocalDataBase::GetEquipTmpNum(EquipTypeTmp type) const {
    return Store().GetInt(HeadStartKey(type));
}
void LocalDataBase::SetEquipTmpNum(EquipTypeTmp type, int num) {
    Store().SetInt(HeadStartKey(type), num);
}

void LocalDataBase::ClearTmpData() {
    for (const auto type : {EquipTypeTmp::AddThree, EquipTypeTmp::Miracle, EquipTypeTmp::Specital}) {
        SetEquipTmpNum(type, 0);
    }
    // Boosters are found through the table, so one whose EnumID is in no row keeps its count for
    // the level.
    for (const auto& [id, booster] : TableManager::GetEquip()) {
        SetEquipTmpNum(static_cast<EquipEnumID>(booster.EnumID()), 0);
    }
}

bool LocalDataBase::HadGetChargeGift() const {
    return Store().GetInt(kFirstGiftKey) == 1;
}
void LocalDataBase::SetHadGetChargeGift() {
    Store().SetInt(kFirstGiftKey, 1);
}
int LocalDataBase::GetHadGetChargeGift() const {
    return Store().GetInt(kGiftLevelKey);
}
// The whole-number division drops the last digit: 27 is stored as 20, and a level below 10 as 0.
void LocalDataBase::SetHadGetChargeGift(int index) {
    Store().SetInt(kGiftLevelKey, index / kLevelsPerGift * kLevelsPerGift);
}

int LocalDataBase::GetChargeNum() const {
    return Store().GetInt(kLastChargeKey);
}
void LocalDataBase::SetChargeNum(int num) {
    Store().SetInt(kLastChargeKey, num);
}

int LocalDataBase::GetFreeChouTimes() const {
    return Store().GetInt(kFreeDrawsKey);
}
void LocalDataBase::SetFreeChouTimes(int times) {
    Store().SetInt(kFreeDrawsKey, times);
}

int LocalDataBase::GetSelectCopyLevel() const {
    return Store().GetInt(kSelectedLevelKey, 1);
}
void LocalDataBase::SetSelectCopyLevel(int level) {
    Store().SetInt(kSelectedLevelKey, level);
}

// Kept as text, because 64-bit ticks do not fit the store's int.
void LocalDataBase::SetCurrentTime(DateTime currentTime) {
    Store().SetString(kStaminaClockKey, std::to_string(currentTime.ticks), Preferences::Urgency::Whenever);
}

DateTime LocalDataBase::GetLastDateTime() {
    const std::optional<int64_t> ticks = ParseInt64(Store().GetString(kStaminaClockKey));
    // Text that is missing, is no number or lies out of range falls through to a restart. The new
    // time is stored as well, so the next call reads that same time.
    if (ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks) return {*ticks};
    const DateTime now = DateTime::Now();
    SetCurrentTime(now);
    return now;
}

// A switch that was never set counts as on.
bool LocalDataBase::GetSysState(SystemLock sys) const {
    return Store().GetInt(NameOf(sys), 1) != 0;
}
void LocalDataBase::SetSysState(SystemLock sys, bool open) {
    Store().SetInt(NameOf(sys), open ? 1 : 0);
}

bool LocalDataBase::HasShareToday() {
    return Store().GetInt(SharedTodayKey(), -1) != -1;
}
void LocalDataBase::SetShareToday() {
    Store().SetInt(SharedTodayKey(), 1);
}

void LocalDataBase::InitCopyDatas() {
    // Ids are taken to run from 1 to the number of rows without a gap. That also puts each record
    // at the index where RecordOf looks for it.
    const int levelCount = static_cast<int>(TableManager::GetCopydetail().size());
    std::vector<CopyDataModel> records;
    for (int id = 1; id <= levelCount; ++id) {
        CopyDataModel& record = records.emplace_back(id);
        if (id == 1 && record.star == CopyDataModel::kLocked) record.star = 0;
        // Written back at once, so that a clamped star count and the opened first level reach the
        // store too.
        record.SaveData();
    }
    // Replaces the whole list, so a reference to an earlier record is no longer valid after this.
    Instance().copyModels = std::move(records);
}

// Overwrites even a better result, so the caller must compare first.
void LocalDataBase::SetCopyStar(int copyID, int star) {
    CopyDataModel& record = RecordOf(copyID);
    record.star = star;
    record.SaveData();
}

int LocalDataBase::GetCopyStar(int copyID) {
    return RecordOf(copyID).star;
}

int LocalDataBase::GetAllStars() {
    int stars = 0;
    // A locked level holds -1, which must not lower the sum.
    for (const CopyDataModel& record : Instance().copyModels) stars += std::max(record.star, 0);
    return stars;
}

// Stars of 3, 0, -1 and 2 give level 2: the loop stops at the locked third level and never sees
// the fourth. Without records the answer is 1.
int LocalDataBase::GetCurrentMaxLevel() {
    int level = 1;
    for (const CopyDataModel& record : Instance().copyModels) {
        if (record.star < 0) break;
        level = record.copyID;
    }
    return level;
}

void LocalDataBase::InitIapIdentifierInfo() {
    // Emptied first, so that a second call does not list each product twice.
    idens.clear();
    Log::Debug("PlatFormID:{}", NameOf(SystemConfig::Instance().platformId));
    for (const auto& [id, product] : TableManager::GetPlatformrubyconfig()) {
        idens.emplace_back(product.RID(), product.Identification());
        Log::Debug("rubyID:{}Identification:{}", product.RID(), product.Identification());
    }
}

}  // namespace lumaloo
