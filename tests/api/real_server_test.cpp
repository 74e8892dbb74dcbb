// Every endpoint routine against the real server, over loopback TLS.
#include <gmock/gmock.h>

#include "api/calls/account.hpp"
#include "api/calls/activity.hpp"
#include "api/calls/ads.hpp"
#include "api/calls/coins.hpp"
#include "api/calls/config.hpp"
#include "api/calls/withdrawal.hpp"
#include "api/game_data.hpp"
#include "api_support/server_test.hpp"
#include "engine/core/clock.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "net/transport/query_string.hpp"
#include "net/transport/senders.hpp"

namespace lumaloo {
namespace {

using namespace HttpHelper;
using server::PlayerId;
using server::Purse;
using testing::HasSubstr;

class RealServer : public ServerTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(office->BooksAgree());
        EXPECT_FALSE(Logged("was not accepted"));
    }

    WatchedVideo WatchVideo() {
        return {.key = Await(GetCreateAds("激励视频广告", 0))->data,
                .ecpm = "1200.5",
                .slotId = "900101",
                .posCode = "111",
                .sdkName = "pangle"};
    }

    bool IsPicture(const std::string& address) {
        return Await(HttpClient::Instance().Send({.url = address, .httpsOnly = true}))
            .body.starts_with("\x89PNG");
    }

    GameData& stored = GameData::Instance();
};

Task<HttpResponse> LoseAnswer(Task<HttpResponse> send) {
    co_await send;
    throw HttpError("The answer was lost");
}

TEST_F(RealServer, TheChannelAndConfigurationComeBeforeAnyLogin) {
    ASSERT_TRUE(Await(GetChannelInfo()));
    EXPECT_EQ(stored.chanelInfo->is_login_switch, 1);
    EXPECT_EQ(stored.chanelInfo->dateadnumber.fullscreen.ad_duration, 600);
    EXPECT_TRUE(IsPicture(Await(GetPnoConfig())));
    EXPECT_NE(stored.announcement, "");
    EXPECT_EQ(stored.InterstitialFullAd_Loop_Time, 600);
    EXPECT_TRUE(Await(GetAgreementHook("accepted")));
    EXPECT_FALSE(Await(GetUserInfoExtends()));
}

TEST_F(RealServer, AnOldVersionIsSentToItsUpdate) {
    StartServer("[server.channel]\nminimum_version = '2.0'\nupdate_address = 'https://127.0.0.1/new.apk'");
    std::string address;
    stored.onUpdateRequired.Connect([&](std::string given) { address = std::move(given); });
    EXPECT_FALSE(Await(GetChannelInfo()));
    EXPECT_EQ(address, "https://127.0.0.1/new.apk");
}

TEST_F(RealServer, NothingIsSentToAServerThatCannotProveItself) {
    const TempFolder otherFolder;
    const server::Server impostor(
        {.dataDir = otherFolder.Path(), .settingsFiles = {Settings::Instance().Files().front()}});
    HttpClient::Instance().TrustCertificate(ReplaceAll(impostor.BaseAddress(), "/api/", ""),
                                            server->CertificatePem());
    for (const std::string& address : {impostor.BaseAddress(), server->SiteAddress() + "/"}) {
        device->address = address;
        EXPECT_EQ(Await(DoPostCorvelHasToken(kSignatureKeyPath)), "") << address;
    }
    EXPECT_TRUE(Logged("certificate"));
    EXPECT_FALSE(Logged("请求失败"));
}

TEST_F(RealServer, ALoginLastsUntilItsTokenExpires) {
    const PlayerId player = LogIn("小羊");
    office->Credit(player, Purse::Coins, 123);
    int64_t shownCoins = 0;
    bool sentBack = false;
    stored.onCoinsRefreshed.Connect([&](int64_t coins) { shownCoins = coins; });
    stored.onLoginLost.Connect([&] { sentBack = true; });

    Clock::Instance().SkipWallClock(3600);
    Await(SetaddUserPushMessage());
    Await(GameData::SetUserInfos());
    EXPECT_EQ(shownCoins, 123);
    EXPECT_EQ(stored.s_AutoLogin->data->nickname, "小羊");
    EXPECT_TRUE(Await(GetUserInfoExtends()));
    const std::string wallet = Await(
        DoPostCorvelHasToken("prv/userInfoExtends", ObjectExtensions::ToFullQueryString(C_Corvel_Base{})));
    EXPECT_EQ(ReadRecord<S_UserInfoExtends>(wallet)->data->coin, 123);
    EXPECT_FALSE(sentBack);
    EXPECT_FALSE(Logged(GameData::GetJwt()) || Logged(WeChatCode("小羊")) ||
                 Logged(SignatureKeyCache::Key().signature));

    office->ExpireTokens(player);
    EXPECT_EQ(Await(GetCreateAds("激励视频广告", 0))->code, kAnswerLoginExpired);
    Await(GameData::SetUserInfos());
    EXPECT_TRUE(sentBack);
    EXPECT_EQ(GameData::GetJwt(), "");
}

TEST_F(RealServer, ASecondAccountIsBoundForPayouts) {
    LogIn();
    EXPECT_EQ(Await(SelectBindWeChatDetail())->code, 1);
    EXPECT_FALSE(Await(SetbindSecondWeChat("forged")));
    EXPECT_EQ(Await(SetbindSecondWeChat(WeChatCode("ewe")))->code, 1);
    EXPECT_EQ(Await(SelectBindWeChatDetail())->nickname, "ewe");
}

TEST_F(RealServer, PositionsFollowTheBans) {
    const PlayerId player = LogIn();
    ASSERT_TRUE(Await(GetAdposition()));
    EXPECT_EQ(Await(GetAdpositionSigle(102)), "900102");
    EXPECT_EQ(Await(SelectAdControl("124")), "");
    office->BanPosition(player, 102);
    office->BanPosition(player, 124);
    EXPECT_EQ(Await(GetAdpositionSigle(102)), "");
    EXPECT_EQ(Await(SelectAdControl("124")), "禁看广告");
}

TEST_F(RealServer, AVideoPaysOnceEvenWhenItsAnswerIsLost) {
    const PlayerId player = LogIn();
    WatchedVideo video = WatchVideo();
    video.transId = "transaction";
    EXPECT_TRUE(
        Await(SetAdrecord(video.key, video.ecpm, 111, "激励视频广告", 0, video.slotId, video.sdkName)));

    HttpClient::Instance().interceptor = [lost = false](HttpRequest, Task<HttpResponse> send) mutable {
        return std::exchange(lost, true) ? std::move(send) : LoseAnswer(std::move(send));
    };
    EXPECT_EQ(Await(HttpHelper::GetCoinByTransID(video))->data, 2000);
    EXPECT_TRUE(Await(GetAddCoin(2000, "5")));
    EXPECT_FALSE(Await(GetAddCoin(9999, "5")));
    EXPECT_EQ(office->Balance(player, Purse::Coins), 2000);
    EXPECT_EQ(Await(GetCoinList(1))->data.at(0).coin, 2000);
}

TEST_F(RealServer, DisplaysFillThePoolAndAPacketEmptiesIt) {
    const PlayerId player = LogIn();
    const int group = Await(GetGroupInfo())->name->coding;
    const std::string coding = std::to_string(group);
    const std::string key = Await(GetCreateAds("Banner广告", 1))->data;
    EXPECT_EQ(Await(LookAdsEncy(key, "80", 130, "Banner广告", 0, 1, "900104", "pangle")), 200);
    EXPECT_EQ(Await(LookAdsEncy("0123456789abcdef", "80", 130, "Banner广告", 0, 1, "900104", "pangle")), -1);

    const WatchedVideo video = WatchVideo();
    Await(GetUnpackingQuantity());
    Await(SetAdrecord(video.key, video.ecpm, 111, "激励视频广告", 0, video.slotId, video.sdkName));
    Await(GetPoolbehaviour(3, group));
    EXPECT_EQ(Await(GetUserPoolCoin(coding))->pool_coin, 1200);
    EXPECT_FALSE(Await(GetAddUserCoin(coding, 1201)));
    EXPECT_TRUE(Await(GetAddUserCoin(coding, 1200)));
    Await(GetUnpackingNumber());
    EXPECT_EQ(office->Balance(player, Purse::Coins), 1200);
}

TEST_F(RealServer, TheDayIsSignedOnceAndItsCountersAreApart) {
    LogIn();
    const SignItem today = Await(GetSignList())->data->list.at(0);
    EXPECT_TRUE(Await(SetSign(today.id)));
    EXPECT_FALSE(Await(SetSign(today.id)));
    EXPECT_TRUE(Await(GetSignList())->data->list.at(0).is_sign);

    Await(GameData::AddDayCount());
    Await(GameData::AddDayCount());
    Await(SetGameDayCountZhuanQuanQuan());
    Await(GameData::UpdateDayCount());
    EXPECT_EQ(std::tie(stored.dayCount->count, stored.dayCount->all), std::tuple(2, "20"));
    EXPECT_EQ(Await(GetGameDayCountZhuanQuanQuan())->count, 1);
}

TEST_F(RealServer, CoinsBecomeCashAndCashBecomesABill) {
    const PlayerId player = LogIn();
    office->Credit(player, Purse::Coins, 15'000);
    EXPECT_EQ(Await(YuErZhuanHuan(5000))->code, kAnswerSuccess);
    Await(GetMoneyPacketEncry());
    EXPECT_FALSE(Await(YuErZhuanHuanEncry())->data.IsNull());
    EXPECT_EQ(Await(GetMoneyPacketEncry())->data->money, "1.50");

    ASSERT_TRUE(Await(GetTixianConfigList()));
    EXPECT_FALSE(Await(GetKeLingQuShuLiang()));
    EXPECT_EQ(Await(WeiXinTiXianEncry(0))->code, kAnswerSuccess);
    EXPECT_TRUE(Await(GetKeLingQuShuLiang()));
    EXPECT_EQ(Await(GetMoneyRecord(1))->data.at(0).after, "1.20");

    Await(GameData::RefreshDanJu());
    const TransferBill bill = stored.danJuList->data->data.at(0).transferbills.at(0);
    const std::string reply = Await(GetTransferBillNo(bill.id, bill.order_sn, "", bill.transfer_bill_no));
    const auto claim = ReadRecord<SelectTransferBill<TransferBillSuccess>>(reply);
    EXPECT_NE(claim->data->package_info, "");
    Await(SetTixiansynchronization(claim->data->id));
    EXPECT_THAT(Await(GetTransferlist())->data->data.at(0).transferbills.at(0).state_name, HasSubstr("成功"));
}

TEST_F(RealServer, AnInviterSeesItsFriendsAndTheirSubsidy) {
    const PlayerId inviter = LogIn("ram");
    EXPECT_THAT(Await(GetShareLink()), HasSubstr(std::to_string(inviter)));
    Await(GameData::UpdateShareData());
    EXPECT_TRUE(IsPicture(stored.shareData->qrcode));
    EXPECT_EQ(Await(SetUpgrade()), "");

    for (const char* name : {"a", "b", "c"}) LogIn(name, inviter);
    Await(HttpHelper::GetCoinByTransID(WatchVideo()));
    ASSERT_EQ(Await(GetWXLogin(WeChatCode("ram")))->data->user_id, inviter);

    const auto friends = Await(GetChildrenList(2, 2));
    EXPECT_EQ(friends->last_page, 2);
    EXPECT_EQ(friends->data.at(0).nickname, "a");
    EXPECT_EQ(Await(GetChildMoneyRecord(1))->data.at(0).money, "0.02");
    EXPECT_EQ(Await(SetUpgrade()), "青铜团长");
}

}  // namespace
}  // namespace lumaloo
