#include <gmock/gmock.h>

#include "engine/core/browser.hpp"
#include "engine/core/date_time.hpp"
#include "engine/java/java.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/components.hpp"
#include "foundation/roots/system_config.hpp"
#include "native/store/pay_manager.hpp"
#include "native/store/statistics.hpp"
#include "native/store/store_callback.hpp"
#include "native/store/store_caller.hpp"
#include "native/store/store_purchase.hpp"
#include "native/store/video_points.hpp"
#include "support/loopback_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Texts = std::vector<std::string>;

/// Notes the calls on the plug-in manager, and knows nothing else.
class NotingJava : public JavaRuntime, public Tracked {
public:
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArguments& arguments) override {
        EXPECT_EQ(className, "com.corax4.Mirehold.PluginManager");
        calls.emplace_back(method, arguments);
        return {};
    }
    JavaValue Call(const JavaObject&, std::string_view, const JavaArguments&) override { return {}; }
    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
    void SetStatic(std::string_view, std::string_view, JavaValue) override {}

    std::vector<std::pair<std::string, JavaArguments>> calls;
};

class Store : public WorldTest {
public:
    static void Install(PlatformId platform) {
        RegisterFoundationComponents();
        SystemConfig::Instance().platformId = platform;
        NativeCaller::loadDeviceInfo();
    }
    void Buy(int tab) {
        SDKObjecty::buyProduct(tab, [this](int boughtTab) { bought.push_back(boughtTab); });
    }
    void Answer(std::string method, std::string text) {
        JavaMessages::Instance().Send("NativeCallback", std::move(method), std::move(text));
        Step();
    }
    static std::string Notice() { return BoxManager::Instance().OpenText(); }

    NotingJava java;
    std::vector<int> bought;
};

TEST_F(Store, WithoutAPlatformACallIsLoggedAndDoesNothing) {
    Browser::Instance().onOpen.Connect([](const std::string&) { ADD_FAILURE(); });
    Install(static_cast<PlatformId>(9));
    Buy(1);
    NativeCaller::updateGame("https://127.0.0.1/update");
    EXPECT_EQ(NativeCaller::getChannelId(), "");
    EXPECT_TRUE(Logged("sdkPay: no store platform is installed"));
    EXPECT_TRUE(bought.empty());
}

TEST_F(Store, EachPlatformHasItsChannelAndItsWayToPay) {
    const struct {
        PlatformId platform;
        const char* channel;
        const char* notice;
        std::vector<int> bought;
    } cases[] = {
        {PlatformId::Editor, "sanxiao_editor", "购买成功，等待发货!", {7}},
        {PlatformId::Appstore, "sanxiao_ios", "", {}},
        {PlatformId::AndroidNormal, "sanxiao_android_normal", "暂不支持", {}},
    };
    for (const auto& c : cases) {
        Restart();
        bought.clear();
        Install(c.platform);
        Buy(7);
        EXPECT_EQ(NativeCaller::getChannelId(), c.channel);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(bought, c.bought);
    }
}

TEST_F(Store, AndroidPaysThroughJavaAndOnlyASuccessReachesTheBuyer) {
    assetFolder.Write("Table/platformrubyconfig.txt", "1\t7\tp7\t2\t6\n");
    Provided<JavaRuntime>::Lend(java);
    Install(PlatformId::GooglePlay);
    SDKObjecty::Init();
    Buy(7);
    const std::string order = "orderId=" + std::to_string(DateTime::Now().ticks);
    GameDataStatistics::onChargeRequest("o", "p7", 0.99, "CNY", 60, "card");
    EXPECT_THAT(
        java.calls,
        ElementsAre(
            Pair("loadDeviceInfo", JavaArguments{}),
            Pair("pay", JavaArguments{Texts{"rechargedId=7", "pingtai_id=p7", "Product_Count=1", order}}),
            Pair("sendDataToTalkingData",
                 JavaArguments{"onChargeRequest", Texts{"o", "p7", "0.99", "CNY", "60", "card"}})));

    Answer("onPayCanceled", "no");
    EXPECT_EQ(Notice(), "VantorNativeCallback : pay canceled, the msg is no");
    Answer("onPayFailed", "no");
    EXPECT_TRUE(bought.empty());
    Answer("onPaySuccessed", "");
    EXPECT_THAT(bought, ElementsAre(7));
}

TEST_F(Store, AJavaFailureIsOnlyLoggedWhenStartingOrListingProducts) {
    Install(PlatformId::GooglePlay);
    NativeCaller::requestProducts();
    EXPECT_TRUE(Logged("JavaRuntime"));
    EXPECT_THROW(Buy(1), MissingError);
}

TEST_F(Store, EachProductListReplacesTheLast) {
    const auto& products = NativeCallback::Instance().productsInfoDic;
    Answer("onRequestProductsResult", "a:1#b:2#c#d:4:5");
    EXPECT_THAT(products, ElementsAre(Pair("a", "1"), Pair("b", "2")));
    Answer("onRequestProductsResult", "x:1#x:2#y:3");
    EXPECT_THAT(products, ElementsAre(Pair("x", "1")));
}

TEST_F(Store, TheDeviceIdOutlastsARestart) {
    const std::string id = NativeCaller::GetDeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("sanxiao_[0-9a-f]{32}"));
    Restart();
    EXPECT_EQ(NativeCaller::GetDeviceId(), id);
}

TEST_F(Store, PayRequestsRunSideBySideAndEndInTheLog) {
    const LoopbackPeer server(LoopbackPeer::Answer(200, "paid")), broken(LoopbackPeer::Answer(500, "oops"));
    PayManager::Send(server.Url(), "order");
    PayManager::Send(broken.Url(), "order");
    Step(3);
    EXPECT_EQ(server.LastBody(), "order");
    EXPECT_TRUE(Logged("SessionCompleted:True ret:paid"));
    EXPECT_TRUE(Logged("SessionCompleted:False ret:"));
    EXPECT_FALSE(Logged("oops"));
}

TEST(VideoPoints, TheComboRangeIncludesBothEnds) {
    for (const int point : {10000, 10001, 19999, 20000}) {
        const bool combo = point == 10001 || point == 19999;
        const auto [text, isGetReward] = VideoPointMgr::GetVideoPointString(point);
        EXPECT_EQ(text, combo ? "lianjihongbao" : "0");
        EXPECT_EQ(isGetReward, combo);
    }
}

}  // namespace
}  // namespace lumaloo
