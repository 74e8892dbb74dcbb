#pragma once

#include <string>

#include "api/answers/coins.hpp"
#include "engine/routines/task.hpp"
#include "net/transport/answers.hpp"

// Coins, the red-packet pool and the daily counters. `namesCoding` is the code of the red-packet group.
namespace lumaloo::HttpHelper {

Task<bool> GetAddCoin(int coin, std::string source);
/// Takes coins out of the pool.
Task<bool> GetAddUserCoin(std::string namesCoding, int coin);
/// Reports what the player chose to do with the pool.
Task<> GetPoolbehaviour(int status, int namesCoding);
Task<Maybe<PoolCool>> GetUserPoolCoin(std::string namesCoding);
Task<> GetUnpackingQuantity();
Task<> GetUnpackingNumber();
Task<Maybe<GroupData>> GetGroupInfo();

/// Reads ("get") or advances ("add") the daily counter of that name.
Task<Maybe<DayCount>> GetDayCount(std::string act, std::string key);
Task<Maybe<DayCount>> GetGameDayCount(std::string act, std::string key);
// The counter of today's rewarded videos, named after the spinning ring.
Task<Maybe<DayCount>> GetDayCountZhuanQuanQuan();
Task<Maybe<DayCount>> SetDayCountZhuanQuanQuan();
// A second counter of the same shape.
Task<Maybe<DayCount>> GetGameDayCountZhuanQuanQuan();
Task<Maybe<DayCount>> SetGameDayCountZhuanQuanQuan();

/// Converts all coins of the stored wallet to the cash balance.
Task<Maybe<S_CommonData>> YuErZhuanHuanEncry();
/// Converts this many coins to the cash balance.
Task<Maybe<S_Corvel_Base>> YuErZhuanHuan(int coin);

}  // namespace lumaloo::HttpHelper
