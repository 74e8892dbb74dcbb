/*
 * Checks the advertising controllers and the welfare entry points against replies queued in
 * ScriptedApi and a Java side played by ScriptedJava. A test hands Exchange an action and the
 * server's replies in the order in which they will be asked for. It then compares the routes
 * requested, the Java calls noted, the events raised, the open box and the diamonds. Exchange
 * resets all of these but the diamonds, so tests read the balance before and after.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "api/game_data.hpp"
#include "api_support/scripted_api.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/files/settings.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/save/local_save.hpp"
#include "native/ads/advertising.hpp"
#include "native/ads/display_ads.hpp"
#include "native/ads/reward_ad.hpp"
#include "native/ads/welfare.hpp"
#include "native/bridge/login_state.hpp"
#include "support/world_test.hpp"

// The controllers between a scripted server and a scripted phone, for what the real ones never say.
namespace lumaloo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kDone = R"({"code":1})";
constexpr const char* kNoBans = R"({"code":1,"data":[]})";
constexpr const char* kLogin = R"({"code":1,"data":{"user_id":7,"status":"normal","token":"t"}})";

/// Notes every call that has arguments as "Class.method(arguments)".
class ScriptedJava : public JavaRuntime, public Tracked {
public:
    // The order of the tests matters: instance lookups, close values and load counts are answered
    // first and leave no trace, so calls holds only what acts on an advertisement.
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArguments& arguments) override {
        // The object's id is its class name, which lets Call pass instance calls back through this
        // function and note them in the same form.
        if (method == "Instance") return JavaObject{std::string(className)};
        if (method == "GetCusValueByKey") return closeValues[arguments.at(1).Text()];
        // Setting loaded to 0 makes the phone report that no advertisement is ready.
        if (method.ends_with("Count")) return loaded;
        std::vector<std::string> texts;
        for (const JavaValue& argument : arguments) {
            // The argument's type is found by trying: Text fails on a number, and the number is
            // then written without quotes. So '7' and 7 stay different in the expectations.
            const bool isText = ErrorOf([&] { argument.Text(); }).empty();
            texts.push_back(isText ? "'" + argument.Text() + "'" : std::to_string(argument.Integer()));
        }
        calls.push_back(fmt::format("{}.{}({})", Split(className, '.').back(), method, Join(texts, ",")));
        return 1;
    }
    JavaValue Call(const JavaObject& object, std::string_view method,
                   const JavaArguments& arguments) override {
        return CallStatic(object.id, method, arguments);
    }
    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
    void SetStatic(std::string_view, std::string_view, JavaValue) override {}

    std::vector<std::string> calls;
    int loaded = 1;
    // What the phone tells about a video when it is closed. Tests overwrite single entries, such
    // as the point or the verification, and leave the rest valid.
    StringMap<std::string> closeValues{{"gamedata_GetPreEcpm", "5"},  {"gamedata_errorCode", "0"},
                                       {"gamedata_PosCode", "111"},   {"gamedata_isOnClick", "0"},
                                       {"gamedata_Verify", "1"},      {"gamedata_complete_status", "1"},
                                       {"gamedata_is_jump", "0"},     {"gamedata_GetTransId", "0"},
                                       {"gamedata_show_stime", "10"}, {"gamedata_timer_end", "15"}};
};

// The fixture is itself the ring that Welfare asks, so a test sets ringFill to open or shut that
// gate.
class AdsTest : public WorldTest, public Tracked, public RingCharge {
public:
    AdsTest() {
        // The result page belongs to a higher floor.
        assetFolder.Write("Windows/HongbaoReceiveController.xml", "<object/>");
        // Lent before a test body runs, so the controllers reach the scripted phone and ring from
        // their first call.
        Provided<JavaRuntime>::Lend(java);
        Provided<RingCharge>::Lend(*this);
        LoginState::Instance().isLoginFinished = true;
        data.s_AutoLogin = S_AutoLogin{};
        data.s_AutoLogin->data = UserData{};
        // User 7 reappears in the expected notices as UID:7 and in the arguments of the Java
        // calls.
        data.s_AutoLogin->data->user_id = 7;
        data.chanelInfo = ChannelInfo{};
        // No videos watched out of 20 leaves the daily limit open until a test raises the count.
        data.dayCount = DayCount{.count = 0, .all = "20"};
        data.onLoginLost.Connect(*this, [this] { events.push_back("login lost"); });
        EventMsgMgr::RegisterEvent(MessageKey::kSetPlayVideoComplete, {this, &AdsTest::OnComplete});
        EventMsgMgr::RegisterEvent(MessageKey::kSetSignCallBack, {this, &AdsTest::OnSign});
    }

    float RingFill() const override { return ringFill; }
    void OnComplete() { events.push_back("complete"); }
    void OnSign(const EventArgs& args) { events.push_back(fmt::format("sign {}", args.Get<int>(0))); }

    /// Lets the action run against these replies, and gives the actions of the routes that it asked for.
    std::string Exchange(const std::function<void()>& action, const std::vector<std::string>& replies) {
        // Clears what the last action left, unused replies included, so that one test can run many
        // exchanges without one seeing the traces of another.
        api.sent.clear();
        api.replies.clear();
        java.calls.clear();
        events.clear();
        BoxManager::Instance().RemoveMessageboxDirectly();
        for (const std::string& reply : replies) api.Reply(reply);
        action();
        // Time for the whole chain of requests and delays; the results are read only after it.
        Pass(1.6);
        std::vector<std::string> actions;
        actions.reserve(api.sent.size());
        // Keeps the last part of each route, so the result is a list of action names with spaces
        // between them.
        for (const SentRequest& sent : api.sent) actions.emplace_back(Split(sent.route, '/').back());
        return Join(actions, " ");
    }
    static std::function<void()> Message(const Component& receiver, std::string method, std::string text) {
        // Copies the name, method and text, because the message is sent later, when Exchange runs
        // the action. The receiver is addressed by its object's name.
        return [=, name = receiver.Object().name] { JavaMessages::Instance().Send(name, method, text); };
    }
    static std::string Notice() { return BoxManager::Instance().OpenText(); }
    static int Diamonds() { return LocalDataBase::Instance().GetDataNum(DataType::zhuanshi); }

    ScriptedApi api;
    ScriptedJava java;
    GameData& data = GameData::Instance();
    std::vector<std::string> events;
    float ringFill = 1;
    const std::string key = "0123456789abcdef0123456789abcdef";
};

TEST_F(AdsTest, EachKindTakesTheFirstPositionWithItsMarkerAndOneWithoutHoldsUpNoOther) {
    // Positions 1 and 2 both fit the interstitial, and the first wins. No position fits the feed,
    // which is logged while the other kinds still start. The replies are the position list, the
    // bans, and one key each for splash and video, so the last one is what LoadReward gets.
    Exchange([] { Advertising::Instance().InitAdAll(); },
             {R"({"code":1,"data":[{"ad_id":1,"position_des":"大插屏"},{"ad_id":2,"position_des":"插全屏"},
                  {"ad_id":3,"position_des":"top banner"},{"ad_id":4,"position_des":"激励视频"}]})",
              kNoBans, R"({"code":1,"data":"splash"})", R"({"code":1,"data":"video"})"});
    EXPECT_THAT(java.calls, testing::UnorderedElementsAre(
                                "RewardAd.InitRewardAd('4','7')", "RewardAd.LoadReward('video')",
                                "BannerAd.Init('3',7)", "InterstitialFullAd.Init('1','7')"));
    EXPECT_TRUE(Logged("信息流报错：adData为null"));
}

TEST_F(AdsTest, ADisplayAdvertisementPassesTheServersGates) {
    // Two requests guard the display: the list of bans, then the key. A ban tagged with the
    // position stops it with a notice, and a plain refusal of the key stops it silently. Codes
    // 70001 and 5 also report the login as lost. Without a reply the advertisement is not shown
    // either.
    const struct {
        std::vector<std::string> replies;
        std::string notice;
        std::vector<std::string> calls, events;
    } cases[] = {
        {{kNoBans, R"({"code":1,"data":"k"})"}, "", {"BannerAd.ShowBanner('k','130')"}},
        {{}, "当前无法观看广告"},
        {{R"({"code":1,"data":[{"tags":"130"}]})"}, "禁看广告"},
        {{kNoBans, R"({"code":0})"}, ""},
        {{kNoBans, R"({"code":70001})"}, "UID:7，登陆信息过期，请重新登陆！", {}, {"login lost"}},
        {{kNoBans, R"({"code":5})"}, "UID:7，网络错误，请重新登陆！", {}, {"login lost"}},
    };
    const auto show = [] { CSJSDK_BannerAd::Instance().Show("130"); };
    for (const auto& test : cases) {
        Exchange(show, test.replies);
        EXPECT_EQ(Notice(), test.notice);
        EXPECT_EQ(java.calls, test.calls) << test.notice;
        EXPECT_EQ(events, test.events) << test.notice;
    }
    // With nothing loaded, the server is not asked at all; the call starts loading instead of
    // showing.
    java.loaded = 0;
    EXPECT_EQ(Exchange(show, {}), "");
    EXPECT_THAT(java.calls, ElementsAre("BannerAd.Load()"));
}

TEST_F(AdsTest, AnInterstitialPaysOnlyForARecordThatTheServerAccepts) {
    const auto shown = [&](std::string position) {
        return Message(CSJSDK_InterstitialFullAd::Instance(), "onAdShowCallBack",
                       "net||||10|" + key + "|slot|" + position);
    };
    data.chanelInfo->dateadnumber.fullscreen.ad_duration = 60;
    const int before = Diamonds();
    // A position that is not a number, or a last field that is missing or empty, keeps the message
    // from being reported to the server.
    for (const char* broken : {"x|15", "124", "124|"}) EXPECT_EQ(Exchange(shown(broken), {}), "") << broken;
    // The cooldown runs all the same. Three exchanges of 1.6 s take 4.8 s, so even one counted
    // from the first message leaves about 55.2 of its 60 seconds.
    EXPECT_GT(CSJSDK_InterstitialFullAd::Instance().GetVideoPlayCD(), 55);

    // The second reply decides on the payment; the last two belong to the wallet's refresh, which
    // makes four requests.
    const std::string refused = Exchange(shown("124|15"), {kDone, R"({"code":0})", kDone, kLogin});
    EXPECT_EQ(Words(refused).size(), 4u) << "the wallet is refreshed all the same: " << refused;
    EXPECT_EQ(Diamonds(), before);

    // Accepted, so 10 diamonds are paid although the reply's data is 0: the code decides here and
    // not the amount.
    Exchange(shown("124|15"), {kDone, R"({"code":1,"data":0})", kDone, kLogin});
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(Notice(), "获得体力+1，钻石+10");
}

TEST_F(AdsTest, AClosedVideoIsSettledByItsPoint) {
    const auto coins = [](int amount) { return fmt::format(R"({{"code":1,"data":{}}})", amount); };
    const std::string refusal = R"({"code":0,"data":50})";
    const struct {
        std::string point;
        /// Those between the record and the wallet's refresh.
        std::vector<std::string> replies;
        std::vector<std::string> events;
        int diamonds = 0;
        bool refreshes = true;
    } cases[] = {
        {"7001", {coins(50), kDone, kDone}, {"complete"}, 288},
        {"7001", {coins(0)}},
        {"7001", {refusal}},
        {"7101", {coins(0), kDone}, {"complete"}, 288},
        {"7101", {refusal}, {}, 0, false},
        {"8001", {coins(50), kDone}, {"sign 50", "complete"}},
        {"8001", {refusal}},
        {"7002"},
        {""},
    };
    const auto close = Message(CSJSDK_RewardAd::Instance(), "onRewardedAdClosed", key);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.point + " " + Join(test.replies, " "));
        java.closeValues["gamedata_video_point"] = test.point;
        std::vector<std::string> replies = test.replies;
        // The record is sent first for each point, so its reply goes to the front; the two of the
        // refresh go to the end. The first case thus makes 1 + 3 + 2 = 6 requests.
        replies.insert(replies.begin(), kDone);
        if (test.refreshes) replies.insert(replies.end(), {kDone, kLogin});
        const int before = Diamonds();
        // Equal numbers mean that each reply was used and nothing was asked beyond them.
        EXPECT_EQ(Words(Exchange(close, replies)).size(), replies.size());
        EXPECT_EQ(events, test.events);
        EXPECT_EQ(Diamonds() - before, test.diamonds);
        // The phone gave 0 as its transaction id, which means none, so the field must be left out
        // of the requests.
        for (const SentRequest& sent : api.sent) EXPECT_THAT(sent.json, Not(HasSubstr("trans_id")));
    }
    // A verification that is not a number voids the whole report, and not even the record is sent.
    java.closeValues["gamedata_Verify"] = "yes";
    EXPECT_EQ(Exchange(close, {}), "");
}

TEST_F(AdsTest, OnlyAVideoThatOpensAPacketIsCounted) {
    // Points from 2000 up to and including 3999 are counted; the other two values lie just
    // outside. The video starts in each case, counted or not.
    for (const auto& [point, requests] : {std::pair{1999, 0u}, {2000, 1u}, {3999, 1u}, {4000, 0u}}) {
        api.sent.clear();
        EXPECT_EQ(Await(CSJSDK_RewardAd::Instance().ShowReward(point, 0, "")), CSJSDK_RewardAd::kStarted);
        EXPECT_EQ(api.sent.size(), requests) << point;
    }
}

TEST_F(AdsTest, EachPlaceMindsOnlyItsOwnGates) {
    const auto outcomes = [&] {
        std::vector<std::string> notices;
        for (const auto play :
             {Welfare::PlayVideo, Welfare::PlayVideoIgnoringRing, Welfare::PlaySignInVideo}) {
            Exchange(play, {});
            // One text per place: the Java call if a video was started, otherwise the notice that
            // explains why not.
            notices.push_back(java.calls.empty() ? Notice() : java.calls.back());
        }
        return notices;
    };
    const std::string limit = "今日视频福利达到上限，请明日再来！";
    const std::string noUnit = "当前广告位暂时不可用，请稍后再试！";
    const std::string signIn = "RewardAd.ShowReward('8001',0,'116')";

    // The ring is full from 0.99. At 0.98 it stops the first place only; the second passes it and
    // fails at the next gate, and the sign-in video starts.
    ringFill = 0.98f;
    EXPECT_THAT(outcomes(), ElementsAre("广告冷却中，请稍后再试！", noUnit, signIn));
    ringFill = 0.99f;
    // Without the channel's data no place has a position to play, the sign-in included.
    data.chanelInfo = {};
    EXPECT_THAT(outcomes(), ElementsAre(noUnit, noUnit, noUnit));
    data.chanelInfo = ChannelInfo{};
    // The second place was refused for its position before and now names the limit, so the daily
    // count is looked at first. The sign-in video is not bound by that count.
    data.dayCount->count = 20;
    EXPECT_THAT(outcomes(), ElementsAre(limit, limit, signIn));
    // With no count known, the first two neither play nor give a notice.
    data.dayCount = {};
    EXPECT_THAT(outcomes(), ElementsAre("", "", signIn));
}

TEST_F(AdsTest, TheEditorGrantsInPlaceOfAVideo) {
    // From here on the reward is given at once, without a request to the server or a call to the
    // phone.
    Settings::Instance().Override("platform.case", "editor");
    const int before = Diamonds();
    EXPECT_EQ(Exchange(Welfare::PlayVideo, {}), "");
    EXPECT_EQ(Diamonds(), before + 288);
    int added = 0;
    // The amount reaches the caller through the callback: 30 for the timed kind of level chosen by
    // true.
    Exchange([&] { Welfare::PlayLastChanceVideo(true, [&](int seconds) { added = seconds; }); }, {});
    EXPECT_EQ(added, 30);
    EXPECT_THAT(java.calls, IsEmpty());
}

}  // namespace
}  // namespace lumaloo
