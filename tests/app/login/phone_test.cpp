// The bridges with the stand-in phone behind them.
#include <gmock/gmock.h>

#include "device/desktop/desktop.hpp"
#include "engine/core/browser.hpp"
#include "engine/draw/image.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "game_support/game_test.hpp"
#include "native/bridge/activity_bridge.hpp"
#include "native/bridge/tools_bridge.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;

// A started game is the base of these tests, so the bridges and the scene are there before a test
// calls them. What the bridges send back is collected as text in `heard`, in order of arrival.
class PhoneTest : public GameTest {
public:
    void SetUp() override { Start(); }

    static AndroidVantorTools& Tools() { return AndroidVantorTools::Instance(); }
    static AndroidVantorPlayer& Activity() { return AndroidVantorPlayer::Instance(); }

    // Hangs one bare component on a new child of the scene root, under the name that the bridge
    // addresses, and subscribes it to each method. All methods write to the same list, so a test
    // sees the order and the text of the messages but not which method brought them.
    void Hear(std::string objectName, std::initializer_list<const char*> methods) {
        auto& ear = Scene::Instance().Root().CreateChild(std::move(objectName)).Add<Component>();
        for (const char* method : methods)
            JavaMessages::Instance().Listen(ear, method, [this](std::string text) { heard.push_back(text); });
    }
    // The first wait lets the sheet come in before the tap, the second gives the answer time to
    // arrive before the test looks at `heard`.
    void TapSheet(const std::string& button) { Play("wait 0.4\n tap Sheet/Card/" + button + "\n wait 0.1"); }

    std::vector<std::string> heard;
};

TEST_F(PhoneTest, OnlyWebAddressesReachTheBrowserAndTheAgreementsAreThere) {
    // None of these may get as far as the desktop: a file, a script, a text that reads like a
    // command-line option, an address with a space and an empty one.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a b", ""})
        Browser::OpenURL(url);
    // A reference and not a copy, so the later checks also see the pages that the two agreement
    // calls open.
    const std::vector<std::string>& opened = PretendDesktop::Instance().openedPages;
    EXPECT_TRUE(opened.empty());

    Tools().OpenYongHuXieYi();
    Tools().OpenYinSiXieYi();
    ASSERT_EQ(opened.size(), 2u);
    // Being opened is not enough: each address is also fetched and has to be answered with
    // success.
    for (const std::string& url : opened)
        EXPECT_TRUE(HttpClient::Instance().SendBlocking({.url = url}).Succeeded()) << url;
}

TEST_F(PhoneTest, SharingCopiesAndScreenshotsGoToThePictures) {
    Tools().ShareLinkOnClick("come and play");
    EXPECT_EQ(Tools().GetClipboard(), "come and play");
    Play("expect text Toast/Plate/Text ~已复制");

    Tools().SavePingMuJieTu();
    const std::string folder = Desktop::Current().PicturesFolder();
    const std::vector<std::string> pictures = ListFiles(folder);
    ASSERT_EQ(pictures.size(), 1u);
    // Reading the picture back and decoding it makes a broken file fail here, as well as one of
    // another width.
    EXPECT_EQ(Image::Decode(ReadFile(folder + "/" + pictures[0]).value()).value().width, 750);
    Play("wait 4\n expect hidden Toast");
}

TEST_F(PhoneTest, APayoutIsConfirmedCancelledOrUnreadable) {
    Hear("DanJuPanel", {"AndroidCallVantorCallBackDanJuResult", "AndroidCallVantorCallBackDanJuResultFail"});
    // The 0.30 on the sheet is the tail of `sim.A17.0.30`, and the whole text comes back as
    // package_info.
    Activity().GetCash("shop", "", "sim.A17.0.30");
    Play("expect text Card/Highlight \"0.30 元\"");
    TapSheet("Cancel");
    Activity().GetCash("shop", "", "sim.A17.0.30");
    TapSheet("Confirm");
    // This text does not have the form of the other two, so the answer is awaited without a tap on
    // any sheet.
    Activity().GetCash("shop", "", "real");
    Play("wait 0.1");
    EXPECT_THAT(heard,
                ElementsAre(R"({"result":"cancel","package_info":"sim.A17.0.30"})",
                            R"({"result":"success","package_info":"sim.A17.0.30"})", "无法识别这笔转账"));
}

TEST_F(PhoneTest, BindingOffersTwoLastingAccounts) {
    Hear("AndroidVantorTools", {"OnWXBindResult"});
    // The first choice is taken twice, so entries 0 and 2 have to match while entry 1 differs.
    for (const char* choice : {"Choice1", "Choice2", "Choice1"}) {
        Activity().WXBind();
        TapSheet(choice);
        TapSheet("Confirm");
    }
    // Backing out sends no message, which is why the count stays at three.
    Activity().WXBind();
    TapSheet("Cancel");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NE(heard[0], heard[1]);
    EXPECT_EQ(heard[0], heard[2]);
}

TEST_F(PhoneTest, FactsComeFromThePhoneAndAreFixedElsewhere) {
    Settings& settings = Settings::Instance();
    // The letter counts in either case, "A" as 1 and "c" as 3. An empty or unknown letter gives 2,
    // as "b" does.
    for (const auto& [letter, edition] : {std::pair{"A", 1}, {"c", 3}, {"b", 2}, {"", 2}, {"z", 2}}) {
        settings.Override("phone.edition", std::string(letter));
        EXPECT_EQ(Tools().GetVersionTypeByInt(), edition) << letter;
    }
    settings.Override("phone.channel", std::string("x9"));
    EXPECT_EQ(Tools().GetChanl(), "x9");
    EXPECT_EQ(Tools().GetNetWorkLink(), settings.Text("api.address"));

    // Away from the phone the channel x9 set above no longer counts, and the fixed b01 comes back.
    settings.Override("platform.case", std::string("other"));
    EXPECT_EQ(Tools().GetChanl(), "b01");
    // The call still reports success, although nothing reaches the desktop's clipboard.
    EXPECT_TRUE(Tools().SetClipboard("lost"));
    EXPECT_EQ(PretendDesktop::Instance().clipboard, "");
}

// A name that the phone does not know would throw.
TEST_F(PhoneTest, ThePhoneKnowsTheDormantCallsToo) {
    using T = AndroidVantorTools;
    // The list of member pointers compiles only while these methods share one signature. Their
    // results are dropped, since the test asks only that no call throws.
    for (const auto ask : {&T::GetUseXSYD, &T::GetConfigByDefaultTick, &T::GetConfigByDefaultTick_2,
                           &T::GetConfigByDefaultTick_force, &T::GetJumpState, &T::GetJumpConfirmPanel,
                           &T::GetRestrictiveRules})
        (Tools().*ask)();
    for (const auto tell : {&T::SetKSInit, &T::ShowYHXY, &T::ShowYSXY}) (Tools().*tell)();
    Tools().SetOcean(Tools().GetVXCode());
    // The || stops at the first true, so all three calls run only when each says false, which is
    // also the one way to pass.
    EXPECT_FALSE(Tools().EnterQQGroup("1") || Tools().AddQQService("1") || Tools().GetIsPut());
    EXPECT_TRUE(Image::Decode(Tools().GetDrawableByPackageName()));

    using A = AndroidVantorPlayer;
    for (const auto tell : {&A::SetParamClear, &A::SetInitYSDK, &A::SetShowYHXY, &A::SetShowYSZC,
                            &A::SetInitAd, &A::SetInitYsdk, &A::SetInitWXLogin, &A::SetOAIDOwn, &A::SetOAID})
        (Activity().*tell)();
    EXPECT_FALSE(Activity().CheckPermissionsByGame());
    EXPECT_TRUE(Scene::Instance().runInBackground) << "the bridge keeps the game going behind the window";
    EXPECT_TRUE(Activity().jo) << "the bridge holds the phone's activity from its start";
}

TEST(UrlCode, UnescapingUndoesEscapingAndRefusesTheMalformed) {
    using Tools = AndroidVantorTools;
    // In URL escaping a plus and a space are easily confused, and 羊 takes several bytes in UTF-8,
    // so one text covers both.
    EXPECT_EQ(Tools::UrlCodeToString(Tools::StringToUrlCode("a+b 羊")), "a+b 羊");
    // A percent sign needs two hex digits after it. None, one, and two letters that are not hex
    // each give an empty text.
    for (const char* text : {"%", "a%4", "%zz"}) EXPECT_EQ(Tools::UrlCodeToString(text), "") << text;
}

}  // namespace
}  // namespace lumaloo
