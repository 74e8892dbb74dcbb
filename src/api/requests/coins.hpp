#pragma once

#include <string>

#include "api/requests/no_fields.hpp"
#include "engine/json/record.hpp"

namespace lumaloo {

struct C_AddCoin {
    RECORD((int, coin), (std::string, source))
};

struct AddUserCoin {
    RECORD((int, status, 1))
};

// `names_coding` is the red-packet group's code: a text in two of these records, a number in the third.

struct C_AddUserCoin {
    RECORD((int, status, 1), (std::string, names_coding), (int, coin))
};

struct C_UserPoolCoin2 {
    RECORD((std::string, names_coding))
};

/// Reports what the player chose to do with the red-packet pool.
struct C_Poolbehaviour {
    RECORD((int, status), (int, names_coding))
};

/// `act` is "get" or "add".
struct C_DayCount {
    RECORD((std::string, key), (std::string, act))
};

/// Converts coins to the cash balance.
struct C_CoinToBalance {
    RECORD((int, coin))
};
using C_YuErZhuanHuan = C_CoinToBalance;

using C_UnpackingQuantity = NoFields;
using C_UnpackingNumber = NoFields;
using C_Group = NoFields;

}  // namespace lumaloo
