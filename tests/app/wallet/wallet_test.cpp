// The wallet by real taps, against the real server and its books.
#include <cstdio>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "api/game_data.hpp"
#include "device/desktop/desktop.hpp"
#include "drive/finger.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "game_support/game_test.hpp"
#include "server/back_office.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/button.hpp"

namespace lumaloo {
namespace {

using server::Purse;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Lets the request run to its end before it throws, so the server has acted on it while the game
// sees a failure. Throwing first would test a lost request instead.
Task<HttpResponse> LoseAnswerOf(Task<HttpResponse> send) {
    co_await send;
    throw HttpError("the answer was lost");
}

// Plays one server from two phones. The server keeps its books in a folder inside the phone's data
// folder, so changing phones means moving that folder, and the books are read from wherever it
// lies at the moment. The helpers act for the player of the latest LogIn.
class WalletTest : public GameTest {
public:
    // Brings a test that ended on the other phone back to dataFolder. otherPhone is destroyed
    // before the members of the base class, so a driver left running on it would outlive its
    // folder.
    void TearDown() override {
        if (options.world.dataDir != dataFolder.Path()) MoveTo(dataFolder);
    }

    // Must run before Movements or a credit, which use the player stored here, and again after
    // MoveTo, since the new phone may hold another account.
    server::PlayerId LogIn() {
        player = Play("login")["user"].AsInteger();
        Play("until tappable Menu/Profile\n wait 0.5");
        return player;
    }

    /// Goes on with the same server on another phone, a minute later.
    void MoveTo(const TempFolder& phone) {
        // The error count belongs to this driver, so it is read before the driver goes.
        EXPECT_EQ(driver->State()["errors"].AsInteger(), 0);
        // The old game must be gone before its server's folder is renamed under it.
        driver.reset();
        const std::string serverFolder = options.world.dataDir + "/server";
        ASSERT_EQ(std::rename(serverFolder.c_str(), (phone.Path() + "/server").c_str()), 0);
        options.world.dataDir = phone.Path();
        *options.world.simulatedUnixMilliseconds += 60'000;
        driver = std::make_unique<Driver>(options);
    }

    server::BackOffice Office() const { return server::BackOffice(options.world.dataDir + "/server"); }
    // Amounts come in the order of the books, oldest first, whereas the lists on the screen show
    // the newest first. Cash is counted in hundredths, so 50 stands for 0.50元.
    std::vector<int64_t> Movements(Purse purse) const {
        std::vector<int64_t> amounts;
        for (const server::LedgerEntry& entry : Office().Entries(player, purse))
            amounts.push_back(entry.amount);
        return amounts;
    }

    static bool IsGrey(std::string_view path) {
        // at(0) throws when nothing visible matches the path, so ask for a button that is on the
        // screen.
        return !VisibleObjects(path).at(0)->Get<Button>().Interactable();
    }
    void AwaitButton(std::string_view path) {
        // CanTap comes first so that IsGrey is not asked about a button that has yet to appear.
        driver->WaitUntil([&] { return CanTap(path) && !IsGrey(path); }, path);
    }
    /// Taps a button as soon as it works, and lets what that opens settle.
    void Enter(std::string_view path) {
        AwaitButton(path);
        Tap(*driver, path);
        driver->Wait(0.5);
    }
    void Leave(std::string_view panel) { Enter(std::string(panel) + "/Frame/Close"); }
    void WatchVideo() {
        // Outlasts the cool-down of one second in kQuickVideos, which lets a test call this twice
        // in a row. A test that watches videos needs that setting.
        Play("wait 2");
        Enter("Slide/Welfare");
        Play("tap Dialog/Ok\n watch-video");
        Enter("HongbaoReceiveController/Dialog/Ok");
    }

    static std::vector<std::string> Texts(std::string_view path) {
        std::vector<std::string> texts;
        for (const SceneObject* object : VisibleObjects(path)) texts.push_back(object->Get<Label>().Text());
        return texts;
    }
    static std::vector<std::string> AmountsListed() { return Texts("Label (7)"); }

    /// What a scanner reads on the screen.
    std::string Scan() {
        const std::string shot = assetFolder.Path() + "/shot.png", read = assetFolder.Path() + "/read.txt";
        Play("shot " + shot);
        // zbarimg has to be installed. It fails when it finds no code in the picture, and with
        // --raw it prints the bare content and a line break, which is why the callers compare with
        // a "\n" at the end.
        EXPECT_EQ(std::system(fmt::format("zbarimg -q --raw '{}' >'{}' 2>/dev/null", shot, read).c_str()), 0);
        return ReadFile(read).value_or("");
    }

    server::PlayerId player = 0;
    TempFolder otherPhone;
};

// The line break at the end lets a test append a further section.
constexpr char kQuickVideos[] = "[server.ads]\nvideo_cool_down_seconds = 1\n";

TEST_F(WalletTest, CoinsOfVideosArePaidOutAndEveryStepIsOnRecord) {
    Start(std::string(kQuickVideos) + "[server.rewards]\nvideo_coins = 2750");
    LogIn();
    // Two videos at 2750 coins give 5500, shown as about 0.55元. Convert takes 5000 of them for
    // 0.50元 and leaves 500, and the withdrawal then empties the cash.
    WatchVideo();
    WatchVideo();
    Enter("Menu/Profile");
    Enter("RefreshBtn");
    // The delimiter play is needed because the quoted path "_Item/Label (3)" contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    Play(R"play(
        expect text hbValueLabel2 5500(约0.55元)
        expect visible DanJuPanel/Label3
        tap Withdraw
        expect box 余额不足！
        tap Convert
        until box 转换成功
        until text hbValueLabel2 500(约0.05元)
        expect text keTiXianHbValue 0.5元

        wait 3
        tap Item2
        tap Withdraw
        until box 提现成功！
        until text "_Item/Label (3)" 待领取
        expect text "_Item/Label (2)" 0.50
        expect text keTiXianHbValue 0元
        expect text Item2/CountLable 剩余2次)play");
    Enter("LingJiangBtn");
    // Cancelling leaves the order open, so the same button can be entered again and confirmed.
    Play("tap Sheet/Card/Cancel\n until box 用户暂未提现，点击领取可以重新提现");
    Enter("LingJiangBtn");
    Play(R"play(
        tap Sheet/Card/Confirm
        until box 提现成功，正在刷新订单。
        until text "_Item/Label (3)" 提现成功
        expect hidden LingJiangBtn)play");

    Enter("Menu/Records");
    EXPECT_THAT(AmountsListed(), ElementsAre("-0.50", "+0.50"));
    Leave("JiLuPanel");
    Leave("TiXianPanel");
    Play("expect page WoDeController\n expect text Total/Value 0.50元\n expect text CoinCount/Value 500");
    Enter("CoinCount");
    EXPECT_THAT(AmountsListed(), ElementsAre("-5000", "+2750", "+2750"));

    EXPECT_THAT(Movements(Purse::Coins), ElementsAre(2750, 2750, -5000));
    EXPECT_THAT(Movements(Purse::Cash), ElementsAre(50, -50));
    EXPECT_TRUE(Office().BooksAgree());
}

TEST_F(WalletTest, AnInvitedFriendIsListedAndEarnsTheInviterASubsidy) {
    const server::PlayerId inviter = LogIn();
    // Written before the move, because the driver that starts on the other phone reads its
    // settings there.
    otherPhone.Write("settings.toml", kQuickVideos);
    MoveTo(otherPhone);
    // The invitation has to be on the clipboard before the login that creates the friend's
    // account.
    Play(fmt::format("clipboard invite:{}", inviter));
    const server::PlayerId invited = LogIn();
    // Kept now, as the inviter's later login replaces this data.
    const std::string nickname = GameData::Instance().s_AutoLogin->data->nickname;
    WatchVideo();
    Enter("Menu/Profile");
    Play(fmt::format("expect text Inviter {}", inviter));

    MoveTo(dataFolder);
    // The first phone still holds the inviter's account. The check also makes sure that Movements
    // below reads the inviter's books.
    ASSERT_EQ(LogIn(), inviter);
    Enter("Menu/Profile");
    Play(
        "expect text Inviter 暂无上级\n expect text FriendCount/Value 1人\n expect text Subsidy/Value "
        "0.02元");
    Enter("FriendCount");
    EXPECT_THAT(Texts("Row1/Label"), ElementsAre(fmt::format("ID:{} ({})", invited, nickname)));
    Play("expect hidden Row2\n expect hidden SpriteRight\n expect text PageLabel 第1/1页");
    Leave("Friends");
    Enter("Subsidy");
    EXPECT_THAT(AmountsListed(), ElementsAre("+0.02"));
    EXPECT_THAT(Movements(Purse::Cash), ElementsAre(2));
}

TEST_F(WalletTest, ADoubleTapOrALostAnswerWithdrawsOnce) {
    LogIn();
    Office().Credit(player, Purse::Cash, 1000);
    Enter("Menu/Profile");
    Enter("Quick");
    // Reached through Quick, the page has no amount chosen and says so. The two taps that follow
    // one another after Item3 must book 1.00 once.
    Play("tap Withdraw\n expect box 请选择提现金额！\n tap Item3\n tap Withdraw\n tap Withdraw\n wait 2");
    EXPECT_THAT(Movements(Purse::Cash), ElementsAre(1000, -100));

    Leave("TiXianContent");
    Enter("RefreshBtn");
    // Reached through RefreshBtn, an amount is chosen already, and a single withdrawal of 0.30 is
    // expected. Both touches go to a point measured beforehand, so the second lands there whatever
    // state the button is in by then.
    const Vec2 button = TapPoint("Withdraw");
    Touch(*driver, button);
    Play("wait 2.5");
    Touch(*driver, button);
    AwaitButton("Withdraw");
    EXPECT_THAT(Movements(Purse::Cash), ElementsAre(1000, -100, -30));

    // From here on the answer to each request is lost after the server has dealt with it. The
    // withdrawal of 0.50 is therefore booked although the game never hears of it.
    HttpClient::Instance().interceptor = [](HttpRequest, Task<HttpResponse> send) {
        return LoseAnswerOf(std::move(send));
    };
    Play("tap Item2\n tap Withdraw\n wait 4\n expect box \"\"");
    // Removed before the refresh, which needs its answer to show the order that the game missed.
    HttpClient::Instance().interceptor = nullptr;
    Play("tap OrdersHeading/Refresh\n until box 单据刷新完成");
    EXPECT_THAT(Texts("Label (2)"), ElementsAre("0.50", "0.30", "1.00"));
    EXPECT_THAT(Movements(Purse::Cash), ElementsAre(1000, -100, -30, -50));
}

TEST_F(WalletTest, TheReminderLeadsToAnOrderThatWasLeftUnclaimed) {
    LogIn();
    // Exactly the 0.30 that the page offers without a choice.
    Office().Credit(player, Purse::Cash, 30);
    Play("open TiXianController\n tap Withdraw\n until visible LingJiangBtn\n restart 1300");
    Play("until visible Toggle1/Mark\n tap LoginButton");
    Enter("Panel3/Dialog/Go");
    Play("expect hidden Panel3\n expect tappable LingJiangBtn");
}

TEST_F(WalletTest, BindingGivesItsVerdictsAtMostOnceInFiveMinutes) {
    LogIn();
    const std::string nickname = GameData::Instance().s_AutoLogin->data->nickname;
    const auto bind = [this](std::string_view account, std::string_view verdict) {
        Enter("Bind");
        Play(fmt::format("tap Card/{}\n tap Card/Confirm\n until box {}", account, verdict));
    };
    const auto openBinding = [this] {
        Play("open TiXianController");
        Enter("Menu/Binding");
    };
    openBinding();
    Play("expect text bindWxText 当前收款信息昵称：" + nickname);
    // This verdict binds nothing but still counts as an attempt, so the next one is refused with
    // between 290 and 299 seconds to go. Skipping 301 passes the five minutes.
    bind("Choice2", "指定的微信与登陆微信一致，无需绑定");
    Play("expect text bindWxText 当前收款微信昵称：" + nickname);
    Enter("Bind");
    Play("expect box ~操作频繁，请29\n expect hidden Sheet\n skip 301");
    bind("Choice1", "绑定成功");
    Play("expect text bindWxText ~当前收款信息昵称：小云朵\n skip 301");
    // The page that stayed open still offers the choice after the success. Reopened, it refuses at
    // once, and with the reason that an account is bound rather than that of the five minutes.
    bind("Choice1", "绑定失败，已绑收款微信");
    Leave("WxChangeBindPage");
    Enter("Menu/Binding");
    Enter("Bind");
    Play("expect box 已绑定收款微信，需解绑请联系客服");

    // Gives the second phone the same account to choose, so that a different player tries to bind
    // what the first has bound.
    otherPhone.Write("phone/account-2", ReadFile(dataFolder.Path() + "/phone/account-2").value());
    MoveTo(otherPhone);
    LogIn();
    openBinding();
    bind("Choice1", "绑定失败，指定的微信已被其他账号绑定");
}

TEST_F(WalletTest, ARecordListPagesWhenEmptyExactlyFullAndLonger) {
    LogIn();
    int entries = 0;
    // Each entry's amount is its own number, so a label tells which entry stands in a row. The
    // coin list must be open when this is called, since it is closed and entered again to show the
    // new entries.
    const auto reopenWith = [&](int count) {
        while (entries < count) Office().Credit(player, Purse::Coins, ++entries);
        Leave("Coins");
        Enter("CoinCount");
    };
    Enter("Menu/Profile");
    Enter("CoinCount");
    Play("expect visible NoData\n expect text PageLabel \"\"");
    EXPECT_THAT(AmountsListed(), IsEmpty());

    // Twelve fill one page exactly and must not open an empty second one.
    reopenWith(12);
    EXPECT_THAT(AmountsListed(), SizeIs(12));
    Play(
        "expect hidden NoData\n expect text PageLabel 第1/1页\n tap PageBtns/Next\n expect box "
        "当前已是最后一页");
    EXPECT_TRUE(IsGrey("PageBtns/Home"));

    // With the newest first, page 1 holds 25 to 14, page 2 holds 13 to 2 and page 3 just the 1.
    // Page 4 is therefore refused.
    reopenWith(25);
    Play("tap PageBtns/Prev\n expect box 当前已是第一页\n type PageInput 3");
    Enter("PageBtns/Go");
    Play("expect text PageLabel 第3/3页");
    EXPECT_THAT(AmountsListed(), ElementsAre("+1"));
    Enter("PageBtns/Prev");
    Play("expect text PageLabel 第2/3页\n expect text \"Row1/Label (7)\" +13\n type PageInput 4");
    Enter("PageBtns/Go");
    Play("expect box 请输入正确的页码");
    Enter("PageBtns/Home");
    Play("expect text \"Row1/Label (7)\" +25");
}

TEST_F(WalletTest, TheQrPicturesScanAndTheChannelHidesWhatIsOff) {
    // The blanks around the contact are deliberate: the game must show and copy it without them.
    Start("[server.channel]\nwithdrawal = false\nservice_contact = '  help@example.test '");
    LogIn();
    // The invitation's panel has to fetch its picture itself; the other has the login's.
    GameData::Instance().shareImg = nullptr;
    Enter("Menu/Profile");
    Play("expect hidden RefreshBtn\n expect hidden Quick");
    Enter("ShareBtn");
    EXPECT_EQ(Scan(), GameData::Instance().shareUrl + "\n");
    Enter("SharePage/Share");
    EXPECT_EQ(PretendDesktop::Instance().clipboard, GameData::Instance().shareUrl);
    Leave("SharePage");

    Enter("RefreshBtn (1)");
    EXPECT_THAT(Scan(), testing::EndsWith("/service.html\n"));
    Play("tap Copy\n expect box 已将联系方式help@example.test复制到剪贴板");
    EXPECT_EQ(PretendDesktop::Instance().clipboard, "help@example.test");
}

}  // namespace
}  // namespace lumaloo
