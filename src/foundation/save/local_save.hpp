#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/world.hpp"
#include "foundation/save/level_record.hpp"
#include "foundation/save/save_kinds.hpp"

namespace lumaloo {

/// The player's progress on this device, kept in the preferences. None of it goes to the server.
class LocalDataBase : public Service<LocalDataBase> {
public:
    /// Stamina grows back up to this, a point every `coolDownSecond`; a level costs `costPower`.
    static constexpr int maxPower = 15;
    static constexpr int coolDownSecond = 480;
    static constexpr int costPower = 3;
    static constexpr int kMaxBoosterCount = 32767;

    /// Drops the boosters left over from a level that was interrupted.
    LocalDataBase();

    // Currencies. An amount that would overflow stops at the limit.
    int GetDataNum(DataType type) const;
    void SetDataNum(DataType type, int number);
    void AddDataNum(DataType type, int number);
    /// With too little, it takes what there is and returns false.
    bool DecreaseDataNum(DataType type, int num);

    // Boosters that the player keeps.
    int GetEquipNum(EquipEnumID type) const;
    static void SetEquipNum(EquipEnumID type, int num);
    /// False when the count had to be capped.
    bool AddEquipNum(EquipEnumID type, int num);
    /// Spends those won in this level first. With too few, it takes what there is and returns false.
    bool DecreaseEquipNum(EquipEnumID type, int num);

    // Boosters and head starts that last for the current level.
    int GetEquipTmpNum(EquipEnumID type) const;
    void SetEquipTmpNum(EquipEnumID type, int num);
    bool AddEquipTmpNum(EquipEnumID type, int num);
    int GetEquipTmpNum(EquipTypeTmp type) const;
    void SetEquipTmpNum(EquipTypeTmp type, int num);
    void ClearTmpData();

    /// Whether the first purchase's gift has been given.
    bool HadGetChargeGift() const;
    void SetHadGetChargeGift();
    /// The first level of the last group of ten whose gift has been claimed.
    int GetHadGetChargeGift() const;
    void SetHadGetChargeGift(int index);
    /// The diamonds of the last purchase.
    int GetChargeNum() const;
    void SetChargeNum(int num);
    /// Free draws of the lucky wheel.
    int GetFreeChouTimes() const;
    void SetFreeChouTimes(int times);
    /// The level chosen on the map.
    int GetSelectCopyLevel() const;
    void SetSelectCopyLevel(int level);

    /// The stamina clock. It may be set every frame: that alone does not hurry a write.
    void SetCurrentTime(DateTime currentTime);
    /// Starts the clock now when it holds no valid time.
    DateTime GetLastDateTime();

    bool GetSysState(SystemLock sys) const;
    void SetSysState(SystemLock sys, bool open);

    static bool HasShareToday();
    static void SetShareToday();

    /// Builds `copyModels` from the store. Level 1 is always open.
    static void InitCopyDatas();
    static int LevelCount() { return static_cast<int>(Instance().copyModels.size()); }
    // These throw std::out_of_range for a level without a record.
    static void SetCopyStar(int copyID, int star);
    static int GetCopyStar(int copyID);
    static int GetAllStars();
    /// The highest level that is open without a gap before it.
    static int GetCurrentMaxLevel();

    /// Fills `idens` from the table of store products.
    void InitIapIdentifierInfo();

    /// Moves the booster tutorial on the board one step on, while it runs.
    void PassBoardTutorialStep() {
        if (equipGuild) ++equipWaitInput;
    }

    /// The map has its buttons.
    bool LoadResourceCompleted = false;
    /// At level id − 1.
    std::vector<CopyDataModel> copyModels;
    /// Each diamond pack's id with the store's name for it.
    std::vector<std::pair<int, std::string>> idens;

    // The booster tutorial, which is not stored: whether it runs, and its steps off and on the board.
    bool equipGuild = false;
    int equipbuy = 1;
    int equipWaitInput = 1;
};

}  // namespace lumaloo
