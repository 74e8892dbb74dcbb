/*
 * Sends the requests that add, convert and count coins, and those of the red-packet pool and
 * group. Apart from the conversion of all coins, which reads the stored wallet, the functions work
 * from their arguments alone. Those built on Inform give the caller no result.
 */
#include "api/calls/coins.hpp"

#include "api/endpoint.hpp"
#include "api/game_data.hpp"
#include "api/requests/coins.hpp"

namespace lumaloo::HttpHelper {
namespace {

// Shared by both conversions, which differ in where the amount comes from and how the answer is
// read.
constexpr Route kConversionRoute{"prv", "coinToBalance"};
constexpr char kVideoCounter[] = "round_look_max_nums";
constexpr char kGameCounter[] = "coin_look_max_nums";

// Needs a wallet stored by GetMoneyPacketEncry, and converts the balance as it was then: if 500
// was stored and 20 earned since, 500 is sent. The wallet is read inside the coroutine, so a
// failure there stays within OrFailure.
Task<Maybe<S_CommonData>> ConvertAllCoins() {
    co_return co_await Call<S_CommonData>(
        kConversionRoute, C_CoinToBalance{.coin = GameData::Instance().userInfos->data->coin});
}

}  // namespace

Task<bool> GetAddCoin(int coin, std::string source) {
    return OrFailure(
        CallForSuccess({"Advertising", "addCoin"}, C_AddCoin{.coin = coin, .source = std::move(source)}));
}

Task<bool> GetAddUserCoin(std::string namesCoding, int coin) {
    return OrFailure(CallForSuccess({"Advertising", "addUserCoin"},
                                    C_AddUserCoin{.names_coding = std::move(namesCoding), .coin = coin}));
}

Task<> GetPoolbehaviour(int status, int namesCoding) {
    return Inform({"Advertising", "poolbehaviour"},
                  C_Poolbehaviour{.status = status, .names_coding = namesCoding});
}

Task<Maybe<PoolCool>> GetUserPoolCoin(std::string namesCoding) {
    return OrFailure(CallForData<PoolCool>({"Advertising", "userPoolCoin"},
                                           C_UserPoolCoin2{.names_coding = std::move(namesCoding)}));
}

Task<> GetUnpackingQuantity() {
    return Inform({"Advertising", "unpackingQuantity"}, C_UnpackingQuantity{});
}

Task<> GetUnpackingNumber() {
    return Inform({"Advertising", "unpackingNumber"}, C_UnpackingNumber{});
}

Task<Maybe<GroupData>> GetGroupInfo() {
    return OrFailure(CallForData<GroupData>({"Redenvelope", "getgroup"}, C_Group{}));
}

// `act` comes first here but second in the request. Both are strings, so swapped arguments would
// still compile.
Task<Maybe<DayCount>> GetDayCount(std::string act, std::string key) {
    return OrFailure(
        CallForData<DayCount>({"prv", "dayCount"}, C_DayCount{.key = std::move(key), .act = std::move(act)}));
}

Task<Maybe<DayCount>> GetGameDayCount(std::string act, std::string key) {
    return GetDayCount(std::move(act), std::move(key));
}

Task<Maybe<DayCount>> GetDayCountZhuanQuanQuan() {
    return GetDayCount("get", kVideoCounter);
}

// Differs from the getter only in the act, "add" instead of "get", on the same counter.
Task<Maybe<DayCount>> SetDayCountZhuanQuanQuan() {
    return GetDayCount("add", kVideoCounter);
}

Task<Maybe<DayCount>> GetGameDayCountZhuanQuanQuan() {
    return GetGameDayCount("get", kGameCounter);
}

Task<Maybe<DayCount>> SetGameDayCountZhuanQuanQuan() {
    return GetGameDayCount("add", kGameCounter);
}

Task<Maybe<S_CommonData>> YuErZhuanHuanEncry() {
    return OrFailure(ConvertAllCoins());
}

// Converts the amount the caller names, without looking at the stored wallet.
Task<Maybe<S_Corvel_Base>> YuErZhuanHuan(int coin) {
    return OrFailure(Call<S_Corvel_Base>(kConversionRoute, C_YuErZhuanHuan{.coin = coin}));
}

}  // namespace lumaloo::HttpHelper
