/*
 * Checks how the server converts coins to cash, accepts withdrawals, leads an order through review
 * and claim, and pages its lists. Balances are credited through office_, and results are read back
 * over the same routes that a player uses. Cash is counted in whole fen and shown as yuan text
 * with two decimals. BooksAgree checks the accounts after withdrawals were refused and after they
 * were paid.
 */
#include "running_server.hpp"

namespace lumaloo::server {
namespace {

using Wallet = RunningServer;

const Json kFirstPage = {{"page", 1}, {"limit", 12}};

TEST(Money, ReadsYuanExactly) {
    for (const char* text : {"0.3", "0.30", "00.30"}) EXPECT_EQ(FenOf(text), 30) << text;
    // A missing whole part, a sign, a third decimal, an exponent or a trailing point is refused
    // rather than rounded or cut, and so is a number too large to hold.
    for (const char* text : {"", ".3", "-0.3", "0.301", "3e1", "0.3.", "99999999999999999999"}) {
        EXPECT_EQ(FenOf(text), std::nullopt) << text;
    }
    EXPECT_EQ(YuanText(-5), "-0.05");
}

TEST_F(Wallet, ConvertsWholeFenAndLeavesTheRest) {
    TestPlayer player = Register("a");
    office_.Credit(player.id, Purse::Coins, 12'345);
    // 4999 is refused although the balance covers it, and 12,346 is one coin more than there is.
    for (const int coins : {4999, 12'346}) {
        const Json answer = player.Call("prv/coinToBalance", {{"coin", coins}});
        // One page judges by the code and another by the data.
        EXPECT_EQ(answer["code"], 0);
        EXPECT_EQ(answer["data"], nullptr);
    }
    EXPECT_NE(player.Data("prv/coinToBalance", {{"coin", 12'345}}), nullptr);
    const Json wallet = player.Data("prv/userInfoExtends");
    EXPECT_EQ(wallet["coin"], 45);
    EXPECT_EQ(wallet["money"], "1.23");
    // A fen costs 100 coins, so 12,345 coins give 123 fen and 45 stay behind. The record shows the
    // 12,300 really taken, not the amount asked for.
    EXPECT_EQ(player.Data("prv/coinList", kFirstPage)["data"][0]["coin"], -12'300);
    EXPECT_EQ(player.Data("prv/moneyRecord", kFirstPage)["data"][0]["money"], "1.23");
    EXPECT_EQ(player.Data("prv/childMoneyRecord", kFirstPage)["data"], Json::array());
}

TEST_F(Wallet, AGuestHasNobodyToPayAndWithdrawsNothing) {
    TestPlayer player = Register("a");
    office_.Credit(player.id, Purse::Cash, 30);
    const Json refused = player.Call("prv/tixianAdd", player.Withdrawal("0.30"));
    EXPECT_EQ(refused["code"], 0);
    EXPECT_EQ(refused["msg"], "游客账号不能提现，请先使用微信登录");
    // The refusal has to leave no trace: the cash is still there, no order exists and the option
    // keeps both its withdrawals for the day.
    EXPECT_EQ(player.Data("prv/userInfoExtends")["money"], "0.30");
    EXPECT_EQ(player.Data("prv/Transferlist", kFirstPage)["total"], 0);
    EXPECT_EQ(player.Data("pno/tixianConfigList")["data"][0]["daily_count"], 2);
    EXPECT_TRUE(office_.BooksAgree());

    // Logging in makes the guest's account the login's, and its cash can then go there.
    player.LogIn('1');
    EXPECT_EQ(player.CodeOf("prv/tixianAdd", player.Withdrawal("0.30")), 1);
    EXPECT_EQ(player.Data("prv/userInfoExtends")["money"], "0.00");
}

TEST_F(Wallet, WithdrawsOnlyAnOptionThatIsLeftAndCovered) {
    TestPlayer player = Register("a");
    player.LogIn('1');
    const auto withdraw = [&](const char* yuan) {
        return player.CodeOf("prv/tixianAdd", player.Withdrawal(yuan));
    };
    const auto left = [&](int option) {
        return player.Data("pno/tixianConfigList")["data"][option]["daily_count"];
    };
    office_.Credit(player.id, Purse::Cash, 90);
    Json forged = player.Withdrawal("0.30");
    forged["Signature"] = "x";
    EXPECT_EQ(player.CodeOf("prv/tixianAdd", forged), 0);
    // 0.31 is covered by the 90 fen but is no option, while 10.00 is an option that is not
    // covered. The refusal does not use up its daily count.
    EXPECT_EQ(withdraw("0.31"), 0);
    EXPECT_EQ(withdraw("10.00"), 0);
    EXPECT_EQ(left(1), 1000);

    EXPECT_EQ(withdraw("0.30"), 1);
    // 60 fen and one withdrawal are still left here, so the repeat is refused purely for coming at
    // the same moment. Three seconds later it passes, and the next one fails on the daily limit of
    // 2.
    EXPECT_EQ(withdraw("0.30"), 0) << "a double tap";
    for (const int code : {1, 0}) {
        Pass(3, player);
        EXPECT_EQ(withdraw("0.30"), code);
        EXPECT_EQ(left(0), 0);
    }
    Pass(kDaySeconds, player);
    EXPECT_EQ(withdraw("0.30"), 1);
    const Json wallet = player.Data("prv/userInfoExtends");
    EXPECT_EQ(wallet["money"], "0.00");
    EXPECT_EQ(wallet["tixian_money"], "0.90");
    EXPECT_TRUE(office_.BooksAgree());
}

TEST_F(Wallet, AnOrderIsReviewedThenClaimedByItsOwnerAlone) {
    // Comes before the players are made, because Connect gives them the address of the server
    // running at that time.
    Restart("server.wallet.review_seconds = 60");
    TestPlayer player = Register("a"), thief = Register("b");
    player.LogIn('1');
    const auto bills = [&] {
        return player.Data("prv/Transferlist", kFirstPage)["data"][0]["transferbills"];
    };
    office_.Credit(player.id, Purse::Cash, 30);
    player.Data("prv/tixianAdd", player.Withdrawal("0.30"));
    // During the review the order exists but has no bill to claim. The bill appears once the full
    // 60 seconds have passed.
    EXPECT_EQ(bills(), Json::array());
    EXPECT_EQ(player.CodeOf("Bindwx/hasPendingTransfer"), 0);

    Pass(60, player);
    EXPECT_EQ(player.CodeOf("Bindwx/hasPendingTransfer"), 1);
    const Json bill = bills().at(0);
    for (const char* route : {"Wxnotify/transferBillNo", "Wxnotify/tixiansynchronization"}) {
        EXPECT_EQ(thief.CodeOf(route, bill), 0) << route;
    }
    EXPECT_EQ(thief.Data("prv/Transferlist", kFirstPage)["total"], 0);

    // The player may cancel the confirmation and claim again.
    const Json claimed = player.Data("Wxnotify/transferBillNo", bill);
    EXPECT_NE(claimed.at("package_info"), "");
    // Claiming does not finish the bill: it stays open and gives the same answer until the
    // synchronisation below settles it.
    EXPECT_EQ(player.Data("Wxnotify/transferBillNo", bill), claimed);
    EXPECT_EQ(bills()[0]["state_name"], "待领取");

    player.Data("Wxnotify/tixiansynchronization", {{"id", claimed["id"]}});
    EXPECT_EQ(bills()[0]["state_name"], "提现成功");
    EXPECT_EQ(player.CodeOf("Wxnotify/transferBillNo", bill), 0);
    EXPECT_EQ(player.CodeOf("Bindwx/hasPendingTransfer"), 0);
}

TEST_F(Wallet, ListsPageNewestFirst) {
    TestPlayer player = Register("a");
    const auto page = [&](int number) {
        return player.Data("prv/coinList", {{"page", number}, {"limit", 12}});
    };
    for (int coins = 1; coins <= 12; ++coins) office_.Credit(player.id, Purse::Coins, coins);
    EXPECT_EQ(page(1)["last_page"], 1);
    // Twelve rows fill one page exactly, and a page past the end is an empty list, not an error.
    // The thirteenth row pushes the oldest, 1 coin, onto page 2.
    EXPECT_EQ(page(2)["data"], Json::array());

    office_.Credit(player.id, Purse::Coins, 13);
    EXPECT_EQ(page(1)["data"].size(), 12u);
    EXPECT_EQ(page(2)["last_page"], 2);
    EXPECT_EQ(page(2)["data"][0]["coin"], 1);
}

}  // namespace
}  // namespace lumaloo::server
