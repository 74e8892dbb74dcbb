// What every routine puts on the wire, to the byte, and what it makes of a failure.
#include <functional>

#include "api/calls/account.hpp"
#include "api/calls/activity.hpp"
#include "api/calls/ads.hpp"
#include "api/calls/coins.hpp"
#include "api/calls/config.hpp"
#include "api/calls/withdrawal.hpp"
#include "api/game_data.hpp"
#include "api/reserve_records.hpp"
#include "api_support/scripted_api.hpp"
#include "engine/core/clock.hpp"
#include "engine/files/settings.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using namespace HttpHelper;

constexpr char kKey[] = "0123456789abcdef";

// Whether a routine's result claims that something came of the call.
template <class T>
bool Claims(const T& result) {
    return static_cast<bool>(result);
}
bool Claims(const std::string& result) {
    return !result.empty();
}
bool Claims(int result) {
    return result != -1;
}

template <class T>
Task<bool> ClaimsSuccess(Task<T> call) {
    if constexpr (std::is_void_v<T>) {
        co_await call;
        co_return false;
    } else {
        co_return Claims(co_await call);
    }
}

struct Case {
    std::string call;
    std::function<Task<bool>()> run;
    std::string route;
    std::string json = "{}";
};

#define CALL(call) #call, [] { return ClaimsSuccess(call); }

WatchedVideo Video(std::string transId) {
    return {kKey, "1234.5", std::move(transId), "100", "130", "7", "slot", "111", "net", 2, 3, 4, 5};
}

std::vector<Case> Cases() {
    const std::string device = R"("app_version":"1.02","device_platform":"android","device_type":"model",)"
                               R"("device_brand":"brand","os_version":"system")";
    const std::string revenue = R"({"ecpm":"QN3Pk1Az35n0wD4E9JH5lA==",)";
    const std::string claim =
        R"("ad_type":"激励视频广告","ad_platform":"net","slot_id":"slot","position_coding":111,)"
        R"("device_id":"device-1","sign":"0123456789abcdef","start_time":100,"end_time":130,"is_click":2,)"
        R"("is_transmit":3,"is_award":4,"is_skip_ad":5,"errorCode":7,"errorMsg":"","videolist_id":0})";
    std::vector<std::string> codes;
    for (int code = 100; code <= 134; ++code) codes.push_back(std::to_string(code));
    return {
        {CALL(GetUserInfo()), "prv/userInfo",
         R"({"app_version":"1.02","device_platform":"android","device_brand":"brand","device_type":"model",)"
         R"("os_version":"system"})"},
        {CALL(GetWXLogin("wx")), "prv/wxAuthLogin",
         R"({"wxcode":"wx","app_version":"1.02","device_platform":"android","os_version":"system",)"
         R"("device_brand":"brand","channel_id":"b01","device_id":"device-1"})"},
        {CALL(GetMoneyPacketEncry()), "prv/userInfoExtends"},
        {CALL(GetUserInfoExtends()), "prv/userInfoExtends"},
        {CALL(SetUpgrade()), "user/upgrade"},
        {CALL(SetaddUserPushMessage()), "UserPushMessage/addUserPushMessage"},
        {CALL(SetbindSecondWeChat("wx")), "Bindwx/bindSecondaryWeChat", R"({"code":"wx"})"},
        {CALL(SelectBindWeChatDetail()), "Bindwx/bindWeChatDetail"},
        {CALL(GetKeLingQuShuLiang()), "Bindwx/hasPendingTransfer"},
        {CALL(GetPnoConfig()), "pno/config"},
        {CALL(GetChannelInfo()), "pno/channel", R"({"channel_id":"b01","current_version":"1.02"})"},
        {CALL(GetAgreementHook("h")), "pno/agreementHook", R"({"hook":"h"})"},
        {CALL(GetTixianConfigList()), "pno/tixianConfigList"},
        {CALL(WeiXinTiXianEncry(1)), "prv/tixianAdd",
         R"({"money":"0.50","dev_token":"",)" + device +
             R"(,"Signature":"signature-1","SignatureTimestamp":1772424000})"},
        {CALL(GetTransferlist()), "prv/Transferlist", R"({"page":1,"limit":50})"},
        {CALL(GetTransferBillNo(4, "order", "out", "bill")), "Wxnotify/transferBillNo",
         R"({"id":4,"order_sn":"order","transfer_bill_no":"bill"})"},
        {CALL(SetTixiansynchronization(4)), "Wxnotify/tixiansynchronization", R"({"id":4})"},
        {CALL(GetAdposition()), "advertisingguration/adposition",
         R"({"serial_number":"muban","coding":"[)" + Join(codes, ",") + R"(]"})"},
        {CALL(GetAdpositionSigle(101)), "advertisingguration/adpositionTwo",
         R"({"serial_number":"b01","coding":"101"})"},
        {CALL(GetCreateAds("开屏广告", 1)), "Advertising/createAds", R"({"is_pool":1,"ad_type":"开屏广告"})"},
        {CALL(GetAdcontrol()), "Advertising/Adcontrol"},
        {CALL(SetAdrecord(kKey, "12.5", 124, "kind", 100, "slot", "net")), "advertising/adrecord",
         R"({"ecpm":12.5,"sign":"0123456789abcdef","ad_platform":"net","slot_id":"slot","ad_type":"kind",)"
         R"("start_time":100,"position_coding":124})"},
        {CALL(LookAdsEncy(kKey, "1234.5", 124, "kind", 100, 130, "slot", "net")), "advertising/lookAdsEncry",
         revenue +
             R"("device_id":"device-1","sign":"0123456789abcdef","ad_platform":"net","slot_id":"slot",)"
             R"("ad_type":"kind","start_time":100,"end_time":130,"is_click":0,"is_transmit":0,"is_award":0,)"
             R"("is_skip_ad":1,"errorCode":0,"errorMsg":"","videolist_id":0,"position_coding":124})"},
        {CALL(GetCoinByTransID(Video(""))), "advertising/getCoinByTransID", revenue + claim},
        {CALL(GetCoinByTransID(Video("t"))), "advertising/getCoinByTransID",
         revenue + R"("trans_id":"t",)" + claim},
        {CALL(GetSignList()), "prv/signList"},
        {CALL(SetSign(3)), "prv/sign", R"({"id":3,"dev_token":"",)" + device + "}"},
        {CALL(GetShareLink()), "user/share"},
        {CALL(GetShareImage()), "prv/shareData"},
        {CALL(GetCoinList(3)), "prv/coinList", R"({"page":3,"limit":12})"},
        {CALL(GetMoneyRecord(3)), "prv/moneyRecord", R"({"page":3,"limit":12})"},
        {CALL(GetChildMoneyRecord(3)), "prv/childMoneyRecord", R"({"page":3,"limit":12})"},
        {CALL(GetChildrenList(3, 7)), "user/childrenList", R"({"page":3,"size":7})"},
        {CALL(GetAddCoin(100, "5")), "Advertising/addCoin", R"({"coin":100,"source":"5"})"},
        {CALL(GetAddUserCoin("12", 300)), "Advertising/addUserCoin",
         R"({"status":1,"names_coding":"12","coin":300})"},
        {CALL(GetPoolbehaviour(1, 12)), "Advertising/poolbehaviour", R"({"status":1,"names_coding":12})"},
        {CALL(GetUserPoolCoin("12")), "Advertising/userPoolCoin", R"({"names_coding":"12"})"},
        {CALL(GetUnpackingQuantity()), "Advertising/unpackingQuantity"},
        {CALL(GetUnpackingNumber()), "Advertising/unpackingNumber"},
        {CALL(GetGroupInfo()), "Redenvelope/getgroup"},
        {CALL(GetDayCountZhuanQuanQuan()), "prv/dayCount", R"({"key":"round_look_max_nums","act":"get"})"},
        {CALL(SetDayCountZhuanQuanQuan()), "prv/dayCount", R"({"key":"round_look_max_nums","act":"add"})"},
        {CALL(GetGameDayCountZhuanQuanQuan()), "prv/dayCount", R"({"key":"coin_look_max_nums","act":"get"})"},
        {CALL(SetGameDayCountZhuanQuanQuan()), "prv/dayCount", R"({"key":"coin_look_max_nums","act":"add"})"},
        {CALL(YuErZhuanHuanEncry()), "prv/coinToBalance", R"({"coin":12345})"},
        {CALL(YuErZhuanHuan(12000)), "prv/coinToBalance", R"({"coin":12000})"},
    };
}

class WireFormat : public WorldTest {
protected:
    bool Run(const Case& test) {
        GameData& stored = GameData::Instance();
        stored.tiXianConfig =
            ReadRecord<S_TiXianConfig>(R"({"data":{"data":[{"money":"0.30"},{"money":"0.50"}]}})");
        stored.userInfos = ReadRecord<S_UserInfoExtends>(R"({"data":{"coin":12345}})");
        api.sent.clear();
        return Await(test.run());
    }

    ScriptedApi api;
};

TEST_F(WireFormat, EveryRoutineSendsItsRouteAndRecord) {
    for (const Case& test : Cases()) {
        SCOPED_TRACE(test.call);
        Run(test);
        ASSERT_FALSE(api.sent.empty());
        EXPECT_EQ(api.sent[0].route, test.route);
        EXPECT_EQ(api.sent[0].json, test.json);
        const bool isShort = test.route == "prv/wxAuthLogin" || test.route == "pno/config";
        EXPECT_EQ(Json::Parse(*api.sent[0].http.body).Members().size(), isShort ? 2u : 4u);
    }
}

TEST_F(WireFormat, NoRoutineThrowsOrClaimsSuccessWithoutAnAnswer) {
    for (const HttpResponse& reply : {HttpResponse{500}, {ScriptedApi::kNoConnection}, {200, "<html>"}}) {
        for (const Case& test : Cases()) {
            api.replies = {reply, reply};
            const bool givesTheRawReply = test.route == "Wxnotify/transferBillNo" && reply.Succeeded();
            EXPECT_EQ(Run(test), givesTheRawReply) << test.call << " on " << reply.status;
        }
    }
    Provided<DeviceFacts>::Own(nullptr);
    for (const Case& test : Cases()) EXPECT_FALSE(Run(test)) << test.call << " without a device";
}

TEST_F(WireFormat, AFlagIsTrueOnlyForCodeOne) {
    const std::vector<Case> flags = {{CALL(SetSign(1))},
                                     {CALL(GetAddCoin(1, ""))},
                                     {CALL(GetAddUserCoin("", 1))},
                                     {CALL(SetAdrecord(kKey, "not a number", 0, "", 0, "", ""))},
                                     {CALL(GetAgreementHook(""))},
                                     {CALL(GetUserInfoExtends())},
                                     {CALL(GetTixianConfigList())},
                                     {CALL(GetKeLingQuShuLiang())},
                                     {CALL(LookAdsEncy(kKey, "1", 0, "", 0, 0, "", ""))}};
    for (const Case& test : flags) {
        for (const int code : {0, 1, 70001}) {
            api.Reply(Json().Set("code", code).Dump());
            EXPECT_EQ(Run(test), code == 1) << test.call << " on " << code;
        }
    }
}

TEST_F(WireFormat, OnAnotherPlatformTheRecordsKeepTheirDefaults) {
    Settings::Instance().Override("platform.case", std::string("other"));
    Await(GetUserInfo());
    Await(SetSign(1));
    EXPECT_EQ(Json::Parse(api.sent.at(0).json)["device_platform"].AsText(), "android");
    EXPECT_EQ(Json::Parse(api.sent.at(1).json)["device_platform"].AsText(), "");
}

TEST(ReserveRecords, AKeyMayBeAWordOfTheLanguage) {
    EXPECT_EQ(ReadRecord<ConfigCategorytype>(R"({"default":"a"})")->defaultType, "a");
}

}  // namespace
}  // namespace lumaloo
