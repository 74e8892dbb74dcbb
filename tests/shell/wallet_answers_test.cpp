// The wallet's pages with answers that the real server never gives.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "api/game_data.hpp"
#include "api_support/scripted_api.hpp"
#include "engine/core/clock.hpp"
#include "engine/files/preferences.hpp"
#include "engine/java/java.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "foundation/pages/page_manager.hpp"
#include "shell/wallet/components.hpp"
#include "shell/wallet/money.hpp"
#include "shell/wallet/withdrawal_page.hpp"
#include "support/world_test.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A phone that only notes what it is asked.
class SilentPhone : public JavaRuntime, public Tracked {
public:
    // Static calls and static fields answer with an object, so that there is something to make the
    // instance calls on, which Call then records.
    JavaValue CallStatic(std::string_view, std::string_view, const JavaArguments&) override {
        return JavaObject();
    }
    JavaValue Call(const JavaObject&, std::string_view method, const JavaArguments&) override {
        // Notes the method's name alone, as a string of its own. Class and arguments are dropped,
        // so tests can count calls but not tell what was passed.
        asked.emplace_back(method);
        return {};
    }
    JavaValue GetStatic(std::string_view, std::string_view) override { return JavaObject(); }
    void SetStatic(std::string_view, std::string_view, JavaValue) override {}

    long Count(std::string_view method) const { return std::ranges::count(asked, method); }

    std::vector<std::string> asked;
};

std::string Success(std::string_view data) {
    // Doubled braces are fmt's way to write one. The data goes in as it is and has to be JSON
    // already: "{}" gives {"code":1,"data":{}}.
    return fmt::format(R"({{"code":1,"data":{}}})", data);
}

std::string Listing(const std::vector<std::string>& rows) {
    // Claims to be page 1 of 2 whatever the rows are, so a test that needs page 2 writes its own
    // answer.
    return Success(fmt::format(R"({{"current_page":1,"last_page":2,"data":[{}]}})", Join(rows, ",")));
}

/// Options of 1, 2, 3... yuan, with so many withdrawals left.
std::string Options(const std::vector<int>& timesLeft) {
    std::vector<std::string> rows;
    rows.reserve(timesLeft.size());
    // The amount is taken from the number of rows so far, before the new one is added: {0, 2}
    // gives 1 yuan with none left and 2 yuan with two left.
    for (const int times : timesLeft)
        rows.push_back(fmt::format(R"({{"money":"{}","daily_count":{}}})", rows.size() + 1, times));
    return Listing(rows);
}

std::string Order(int billId, std::string_view state) {
    // The order's own id is 1 throughout, so orders in a list differ by the id and state of their
    // bill.
    return fmt::format(R"({{"id":1,"transferbills":[{{"id":{},"state_name":"{}"}}]}})", billId, state);
}

// child_count equals friend_child_count in kLogin. The profile asks for an upgrade when the first
// is larger, so raising it here would add a request to the tests that open that page.
const std::string kWallet = Success(R"({"money":"2","amount":"3","coin":5000,"child_count":1,"income":1.5})");
const std::string kLogin = Success(
    R"({"status":"normal","token":"t","invite":"7","coin":12345,"user_type_name":"甲","friend_child_count":1})");

// Drives the wallet's pages with scripted answers and a phone that does nothing. A test opens a
// page or clicks a part by its path, passing the replies in the order in which the requests will
// come. It gets back the routes that were sent and then reads labels, notices and the phone's
// calls.
class WalletAnswers : public WorldTest {
public:
    WalletAnswers() {
        RegisterWalletComponents();
        Provided<JavaRuntime>::Lend(phone);
    }

    /// Answers the requests that follow from the action, and gives their routes.
    std::vector<std::string> Answer(const std::vector<std::string>& replies,
                                    const std::function<void()>& action) {
        // Both are cleared so that a reply left over from an earlier step cannot answer a request
        // of this one. A request that finds no reply counts as failed, which tests use on purpose
        // by passing none.
        api.sent.clear();
        api.replies.clear();
        for (const std::string& reply : replies) api.Reply(reply);
        action();
        // Gives the requests time to go out and be answered, including those sent in response to
        // an earlier answer.
        Pass(0.4);
        std::vector<std::string> routes;
        routes.reserve(api.sent.size());
        for (const SentRequest& request : api.sent) routes.push_back(request.route);
        return routes;
    }
    std::vector<std::string> Open(const char* page, const std::vector<std::string>& replies = {}) {
        return Answer(replies, [&] { PageManager::Instance().OpenPage(page); });
    }
    std::vector<std::string> Click(std::string_view path, const std::vector<std::string>& replies = {}) {
        // The path is resolved on the page that is current at the moment of the click, so the same
        // path can mean another button after a page change.
        return Answer(replies, [&] { At(path).Get<Button>().Click(); });
    }
    std::vector<std::string> Claim(int row, const std::string& reply) {
        // The row is picked by its position, and its object name then completes the button's path.
        return Click(fmt::format("DanJuPanel/Scroll View/UIGrid/{}/LingJiangBtn", Rows().ChildAt(row).name),
                     {reply});
    }
    /// Without a package, the answer has no `package_info` at all.
    static std::string PhoneAnswer(std::string_view result, const char* package) {
        // The closing brace is left off here, so that the package can still be added before it.
        std::string json = fmt::format(R"({{"result":"{}")", result);
        if (package) json += fmt::format(R"(,"package_info":"{}")", package);
        return json + "}";
    }
    std::vector<std::string> PhoneSays(const std::string& text) {
        return Answer({}, [&] {
            // Delivers the text the way the phone's callback does, addressed by object and method
            // name, so the page's real handler parses it.
            JavaMessages::Instance().Send("DanJuPanel", "AndroidCallVantorCallBackDanJuResult", text);
        });
    }

    // A reference cast throws if the current page is not a wallet page, so a wrong page ends the
    // test instead of being read.
    static WalletPage& Current() { return dynamic_cast<WalletPage&>(*PageManager::Instance().CurrentPage()); }
    static SceneObject& At(std::string_view path) { return Current().Part(path); }
    static std::string TextAt(std::string_view path) { return At(path).Get<Label>().Text(); }
    static SceneObject& Rows() { return At("DanJuPanel/Scroll View/UIGrid"); }
    static std::string Notice() { return BoxManager::Instance().OpenText(); }

    ScriptedApi api;
    SilentPhone phone;
};

TEST(Money, IsExactToTheFen) {
    // In binary these sums fall just short, and a float this large has no fen at all.
    EXPECT_TRUE(Covers({.amount = "0.01", .money = "0.06"}, 0.07));
    EXPECT_TRUE(Covers({.amount = "0.1", .money = "0.7"}, 0.8));
    // One fen short has to be refused. At this size neighbouring floats are 0.125 apart, so a
    // comparison in float could not tell the two amounts apart.
    EXPECT_FALSE(Covers({.money = "1234567.88"}, 1234567.89));
    // An amount that is no number covers nothing, not even 0.
    EXPECT_FALSE(Covers({.amount = "none", .money = "0"}, 0));
    // Adds the money and both current incomes: 2 + 1.5 + 0.25 = 3.75.
    EXPECT_EQ(WithdrawableText({.money = "2", .current_income = 1.5f, .current_money = 0.25f}), "3.75元");
    EXPECT_EQ(WithdrawableText({.money = "1234567.89", .current_income = 12345.67f}), "1246913.56元");
    // 10,000 coins are worth a yuan, and zeros at the end are left out.
    EXPECT_EQ(CoinsWithWorthText(12345), "12345(约1.2345元)");
    EXPECT_EQ(CoinsWithWorthText(100000), "100000(约10元)");
}

// The page has eight slots: a ninth option is not shown, and slots without an option are hidden.
// The first option with withdrawals left is chosen, so {0, 0, 2, ...} starts with "xx*".
TEST_F(WalletAnswers, SlotsFollowAnOptionListOfAnyLength) {
    // A slot is chosen (*), open (o), used up (x) or hidden (-).
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, "*ooooooo"},
        {{0, 0, 2, 1, 1, 1, 1}, "xx*oooo-"},
        {{0, 0}, "xx------"},
        {{}, "--------"},
    };
    for (const auto& [timesLeft, expected] : cases) {
        Open("TiXianController", {kWallet, kLogin, Options(timesLeft)});
        std::string shown;
        for (const Toggle* slot : At("TiXianContent").AllInChildren<Toggle>())
            shown += slot->Value() ? '*' : !slot->Object().Active() ? '-' : slot->Interactable() ? 'o' : 'x';
        EXPECT_EQ(shown, expected);
    }
    // The last list was empty, so nothing is chosen and the click ends in a notice without a
    // request.
    EXPECT_THAT(Click("Withdraw"), IsEmpty());
    EXPECT_EQ(Notice(), "请选择提现金额！");

    // Without a reply for the options the page does not count as loaded, and Convert sends nothing
    // either.
    Open("TiXianController", {kWallet, kLogin});
    EXPECT_THAT(Click("Convert"), IsEmpty());
    EXPECT_EQ(Notice(), "请等待页面加载完成！");
}

TEST_F(WalletAnswers, AUsedUpAmountNeverLooksChosen) {
    // What a slot shows: the frame and tick of the chosen one (*), open (o), used up (x) or hidden (-).
    // Each fill follows the last on the same page, and some slots are first shown used up.
    const std::pair<std::vector<int>, std::string> fills[] = {
        {{0, 0, 2}, "xx*-----"},
        {{1}, "*-------"},
        {{2, 0, 0, 1}, "*xxo----"},
        {{0, 0, 0, 0, 0}, "xxxxx---"},
    };
    for (const auto& [timesLeft, expected] : fills) {
        // State left by the fill before is what matters here. The first fill chooses slot 3 and
        // the second hides it; when the third shows it again as used up, its frame and tick must
        // be gone.
        Open("TiXianController", {kWallet, kLogin, Options(timesLeft)});
        std::string shown;
        for (const Toggle* slot : At("TiXianContent").AllInChildren<Toggle>()) {
            const SceneObject& object = slot->Object();
            const bool framed = object.Child("Chosen").Visible();
            EXPECT_EQ(object.Child("Mark").Visible(), framed);
            // The toggle's value has to agree with what is drawn, and a hidden slot may not stay
            // switched on.
            EXPECT_EQ(slot->Value(), framed && object.Visible());
            shown += !object.Visible() ? '-' : framed ? '*' : slot->Interactable() ? 'o' : 'x';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(WalletAnswers, OnlyAWaitingBillCanBeClaimedAndAShorterListLeavesNoRows) {
    Open("LiuChengController",
         {Listing({Order(1, "待领取"), Order(2, ""), Order(3, "提现成功"), Order(4, "已领取"),
                   Order(5, "已撤销"), Order(-1, "待领取"), R"({"id":7})"})});
    const auto rows = [] {
        std::string shown;
        for (const SceneObject* row : Rows().Children()) {
            const bool reviewed = row->Child("Label (3)").Get<Label>().Text() == "审核中";
            // Hidden rows are skipped, because a shorter list hides the rows it does not need.
            if (row->Visible()) shown += row->Child("LingJiangBtn").Active() ? '*' : reviewed ? '?' : '.';
        }
        return shown;
    };
    EXPECT_EQ(rows(), "**...??");
    Click("OrdersHeading/Refresh", {Listing({Order(3, "提现成功")})});
    EXPECT_EQ(rows(), ".");
    // Without a reply the refresh fails, which clears the rows and shows the label for an empty
    // list.
    Click("OrdersHeading/Refresh");
    EXPECT_EQ(rows(), "");
    EXPECT_TRUE(At("DanJuPanel/Label3").Visible());
}

TEST_F(WalletAnswers, OnlyCodeOneWithDataStartsAConfirmation) {
    Open("LiuChengController", {Listing({Order(1, "待领取")})});
    // In turn: a refusal with an empty list, data under another code, code 1 without data, and
    // text that is not JSON. In each case the list is loaded again after the failed claim.
    for (const char* reply :
         {R"({"code":0,"data":[]})", R"({"code":70001,"data":{"id":1}})", R"({"code":1})", "<html>"}) {
        // Closes the box of the round before, so that the notice read below belongs to this reply.
        BoxManager::Instance().RemoveMessageboxDirectly();
        EXPECT_THAT(Claim(0, reply), ElementsAre("Wxnotify/transferBillNo", "prv/Transferlist")) << reply;
        EXPECT_EQ(Notice(), "操作失败，请联系客服");
    }
    // The phone may be asked for a confirmation only after a claim has succeeded, so after these
    // replies it has no call.
    EXPECT_EQ(phone.Count("GetCash"), 0);
}

TEST_F(WalletAnswers, AnAnswerSynchronisesTheBillOfItsPackageOnThePanelThatAsked) {
    const std::string orders = Listing({Order(11, "待领取"), Order(22, "待领取"), Order(33, "待领取")});
    // Answers the claim with a package named after the bill, so bill 22 gets "sim.22" and a later
    // answer can be traced to its bill.
    const auto claim = [&](int row, int bill) {
        Claim(row, Success(fmt::format(R"({{"id":{},"package_info":"sim.{}"}})", bill, bill)));
    };
    // Bill 10 is claimed on this page and left unanswered when the next page opens. Its answer
    // comes last below and still has to find it.
    Open("TiXianController", {kWallet, kLogin, Options({1}), orders});
    claim(0, 10);
    Open("LiuChengController", {orders});
    // Rows 0, 1 and 2 start bills 11, 22 and 33 with none of them answered yet. With bill 10 that
    // makes four confirmations open at once.
    for (const int row : {0, 1, 2}) claim(row, 11 * (row + 1));
    EXPECT_EQ(phone.Count("GetCash"), 4);
    // The bill that an answer synchronises, or else the notice that it shows. Its reload is over before
    // the next answer.
    const auto said = [&](const std::string& text) {
        // Without this, a notice from the previous answer would be taken for the outcome of this
        // one.
        BoxManager::Instance().RemoveMessageboxDirectly();
        const std::vector<std::string> sent = PhoneSays(text);
        std::string shown = Notice();
        if (!sent.empty()) {
            EXPECT_THAT(sent, ElementsAre("Wxnotify/tixiansynchronization"));
            EXPECT_EQ(shown, "提现成功，正在刷新订单。");
            // Replaces the notice with the id in the request, so the result tells which bill was
            // synchronised and not merely that one was.
            shown = std::to_string(Json::Parse(api.sent.at(0).json)["id"].AsInteger());
        }
        Pass(2);
        return shown;
    };
    const auto outcome = [&](const char* result, const char* package) {
        return said(PhoneAnswer(result, package));
    };
    const std::string cancelled = "用户暂未提现，点击领取可以重新提现";

    // The answer for the first bill is lost on the way, and the second is answered.
    EXPECT_EQ(outcome("success", "sim.22"), "22");
    // Cancelling shows a notice and sends no request, but it does count as the answer for bill 33.
    EXPECT_EQ(outcome("cancel", "sim.33"), cancelled);
    EXPECT_EQ(outcome("success", "sim.22"), "") << "answered already";
    EXPECT_EQ(outcome("success", "sim.44"), "") << "never asked for";
    // Bill 33 was started last and is already answered. The nameless answer is dropped and does
    // not fall back to 11 or 10, which are still waiting.
    EXPECT_EQ(outcome("success", nullptr), "") << "the last one started is answered, and is no other's";
    EXPECT_EQ(outcome("success", "sim.11"), "11") << "late, but still its own";
    EXPECT_EQ(outcome("success", "sim.10"), "10") << "its own on the other page";

    // A phone that names no package answers for the confirmation started last.
    Click("OrdersHeading/Refresh", {orders});
    claim(0, 11);
    claim(1, 22);
    // Goes to bill 22, the last one started at this point. The late answer for "sim.22" near the
    // end is ignored for that reason.
    EXPECT_EQ(outcome("cancel", nullptr), cancelled);
    claim(2, 33);
    // Texts that are no answer leave the bill waiting for the real one.
    for (const char* garbled :
         {"garbage", "{", "[1,2]", "null", "{}", R"({"result":""})", R"({"result":"fail"})",
          R"({"result":"SUCCESS"})", R"({"result":5})", R"({"result":{}})",
          R"({"result":"success","package_info":{}})", R"({"result":"cancel","package_info":7})"})
        EXPECT_EQ(said(garbled), "") << garbled;
    // An empty package name counts as none, so this settles bill 33, the last one started. It also
    // shows that the garbled texts above did not use up its turn.
    EXPECT_EQ(outcome("success", ""), "33");
    EXPECT_EQ(outcome("success", nullptr), "") << "answered already";
    EXPECT_EQ(outcome("cancel", "sim.22"), "") << "answered already";
    // Bill 11 was started before the others and answered after them, and a named answer still
    // reaches it.
    EXPECT_EQ(outcome("success", "sim.11"), "11") << "still its own";
}

TEST_F(WalletAnswers, BindingCountsItsWaitToTheSecondAndTellsOfFailures) {
    Open("TiXianController", {kWallet, kLogin, Options({1})});
    // No reply is given, so the request fails and the page says so.
    Click("Menu/Binding");
    EXPECT_EQ(Notice(), "服务器异常，请稍后再试");
    // Stores a last press that many seconds in the past and then presses, so the wait can be
    // tested without letting time run.
    const auto pressAfter = [&](int seconds) {
        Preferences::Instance().SetString("CvGameBindTiXian",
                                          std::to_string(Clock::Instance().UnixSeconds() - seconds));
        Click("WxChangeBindPage/Bind");
        return Notice();
    };
    // The wait is 300 seconds, so after 10 there are 290 left. At exactly 300 the page still
    // refuses and asks for 1 second rather than 0, and 301 is the first to get through to the
    // phone.
    EXPECT_EQ(pressAfter(10), "操作频繁，请290秒后操作");
    EXPECT_EQ(pressAfter(300), "操作频繁，请1秒后操作");
    EXPECT_EQ(phone.Count("WXBind"), 0);
    pressAfter(301);
    EXPECT_EQ(phone.Count("WXBind"), 1);

    // Sends the event that carries the WeChat code, in place of the phone's answer to the bind
    // call.
    const auto verdictOn = [&](const char* code, const std::vector<std::string>& replies) {
        Answer(replies, [&] { EventMsgMgr::SendEvent(MessageKey::kBindWxCodeByFenShen, {code}); });
        return Notice();
    };
    EXPECT_EQ(verdictOn("", {}), "获取微信Code失败，请稍后尝试");
    // The outer code 1 only says that the request worked. The verdict on the binding is the code
    // inside the data, and 9 there is a failure.
    EXPECT_EQ(verdictOn("code", {Success(R"({"code":9})")}), "绑定失败，请稍后再试");
    EXPECT_EQ(verdictOn("code", {}), "服务器异常，请稍后再试");
}

TEST_F(WalletAnswers, WithoutRecordsTheProfilesStayEmptyAndSendNothing) {
    for (const char* page : {"WoDeController", "ShareController"}) {
        // Opened without replies, so the pages have no records to show.
        Open(page);
        for (const char* label : {"Identity/MemberId", "Balance/Value", "CoinCount/Value"})
            EXPECT_EQ(TextAt(label), "");
        // Switching an option on is not enough: without records behind it, it does not count as a
        // chosen amount.
        At("TiXianContent/Item1").Get<Toggle>().SetValue(true);
        EXPECT_THAT(Click("TiXianContent/Withdraw"), IsEmpty());
        EXPECT_EQ(Notice(), "请选择提现金额！");
        // Turns on parts that are normally hidden, so that they too run without records. The two
        // seconds passed at the end give them time to do it.
        for (SceneObject* part : At("Frame").Parent()->Children()) part->SetActive(true);
        Click("FriendCount");
        EXPECT_EQ(TextAt("ShuoMingPanel/UID"), "");
        Pass(2);
    }
}

TEST_F(WalletAnswers, TheProfileAsksForAnUpgradeOnlyWithMoreFriendsAndMendsZeroAmounts) {
    Open("WoDeController", {Success("{}"), kWallet, kLogin});
    // One friend in both records means no upgrade is asked for. With child_count 2 against 1
    // below, a fourth request goes out and its name replaces the level.
    EXPECT_EQ(api.sent.size(), 3);
    EXPECT_EQ(TextAt("Identity/Level/Name"), "甲");
    Open("WoDeController",
         {Success("{}"), Success(R"({"child_count":2})"), kLogin, Success(R"({"upgrade":"乙"})")});
    EXPECT_EQ(TextAt("Identity/Level/Name"), "乙");

    Click("Subsidy", {Listing({R"({"money":"0.00"})", R"({"money":"-0.5"})"})});
    // A later page that comes back empty changes nothing: the rows and "1/2" checked below are
    // still those of the first page.
    Click("Details/Subsidies/Panel/PageBtns/Next", {Listing({})});
    // An amount of "0.00" is shown as "+0.01", while the negative one keeps its value and gets no
    // plus.
    EXPECT_EQ(TextAt("Details/Subsidies/Panel/DataList/Row1/Label (7)"), "+0.01");
    EXPECT_EQ(TextAt("Details/Subsidies/Panel/DataList/Row2/Label (7)"), "-0.5");
    EXPECT_EQ(TextAt("Details/Subsidies/Panel/PageBtns/PageLabel"), "第1/2页");
}

TEST_F(WalletAnswers, AFirstPageThatFailsOrIsEmptyCoversTheRowsAndKeepsThem) {
    Open("WoDeController", {Success("{}"), kWallet, kLogin});
    const std::string firstPage = Listing({R"({"memo":"a"})", R"({"memo":"b"})"});
    const std::string secondPage = Success(R"({"current_page":2,"last_page":2,"data":[{"memo":"c"}]})");
    Click("Subsidy", {firstPage});
    // Sums the panel up in one text: the visible rows, "(none)" if the cover is shown, and the
    // page label. "c(none) " therefore means a kept row under the cover and an empty label.
    const auto shown = [] {
        std::string list;
        for (const SceneObject* row : At("Details/Subsidies/Panel/DataList").Children())
            if (row->Visible()) list += row->Child("Label").Get<Label>().Text();
        if (At("Details/Subsidies/Panel/NoData").Visible()) list += "(none)";
        return list + " " + TextAt("Details/Subsidies/Panel/PageBtns/PageLabel");
    };
    EXPECT_EQ(shown(), "ab 第1/2页");
    // The first answer is no reply at all and the second a list without rows. Both have to look
    // the same to the player.
    for (const std::vector<std::string>& answer : {std::vector<std::string>{}, {Listing({})}}) {
        Click("Details/Subsidies/Panel/PageBtns/Next", {secondPage});
        EXPECT_EQ(shown(), "c 第2/2页");
        Click("Details/Subsidies/Panel/PageBtns/Home", answer);
        EXPECT_EQ(shown(), "c(none) ");
        // A good first page has to lift the cover again and replace the row kept underneath.
        Click("Details/Subsidies/Panel/PageBtns/Home", {firstPage});
        EXPECT_EQ(shown(), "ab 第1/2页");
    }
}

TEST_F(WalletAnswers, TheOlderPagesConvertAndWithdrawEachInItsOwnWay) {
    // The records are put in place directly, because this page reads them from GameData and sends
    // no request when it opens.
    GameData::Instance().userInfos = ReadRecord<S_UserInfoExtends>(kWallet);
    GameData::Instance().s_AutoLogin = ReadRecord<S_AutoLogin>(kLogin);
    EXPECT_THAT(Open("ShareController"), IsEmpty());
    EXPECT_EQ(TextAt("Identity/MemberId"), "会员ID：7  (甲)");
    EXPECT_EQ(TextAt("Total/Value"), "1.5元");
    // A refused conversion shows the server's own message, and the wallet is loaded again even so.
    EXPECT_THAT(Click("Menu/Convert", {R"({"code":0,"msg":"不行","data":null})", kWallet}),
                ElementsAre("prv/coinToBalance", "prv/userInfoExtends"));
    EXPECT_EQ(Notice(), "不行");

    // The same option of 0 yuan goes to both pages: this one refuses it as not covered without
    // asking the server, and QianDaoController below sends the withdrawal.
    const std::string freeOption = Listing({R"({"money":"0","daily_count":1})"});
    Click("Menu/Quick", {freeOption});
    Click("TiXianContent/Item1");
    EXPECT_THAT(Click("TiXianContent/Withdraw"), IsEmpty());
    EXPECT_EQ(Notice(), "余额不足！");

    Open("QianDaoController", {freeOption});
    Click("TiXianContent/Item1");
    EXPECT_THAT(Click("Withdraw"), ElementsAre("prv/tixianAdd"));
    Click("Menu/Convert", {Success("{}"), kWallet, kLogin});
    EXPECT_EQ(Notice(), "余额转换成功，可以提现了！");
    // A successful conversion is followed by loading the wallet and the login again, which makes
    // three requests.
    EXPECT_EQ(api.sent.size(), 3);
    Click("Frame/Close");
    // Closing uncovers the page opened before it, so ShareController must still be there
    // underneath.
    EXPECT_EQ(PageManager::Instance().CurrentPage()->Object().name, "ShareController");
}

}  // namespace
}  // namespace lumaloo
