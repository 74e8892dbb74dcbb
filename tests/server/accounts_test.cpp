#include "running_server.hpp"

namespace lumaloo::server {
namespace {

using Accounts = RunningServer;

TEST_F(Accounts, ADeviceOpensItsAccountOnlyUntilThatHasAWeChatLogin) {
    TestPlayer first = Register("a"), second = Register("a");
    const PlayerId id = first.id;
    EXPECT_EQ(second.id, id);
    EXPECT_NE(Register("").id, Register("").id);

    first.LogIn('1');
    EXPECT_EQ(first.id, id);
    EXPECT_EQ(first.Data("prv/userInfo")["nickname"], "羊1");
    EXPECT_EQ(second.CodeOf("prv/userInfo"), 70001);

    for (const char* device : {"a", "another"}) {
        TestPlayer again = Register(device);
        EXPECT_NE(again.id, id);
        again.LogIn('1');
        EXPECT_EQ(again.id, id);
    }
    first.LogIn('2');
    EXPECT_NE(first.id, id);
}

TEST_F(Accounts, ALockedAccountOnlyLearnsItsStatus) {
    TestPlayer player = Register("a");
    office_.Lock(player.id);
    EXPECT_NE(player.Data("prv/userInfo")["status"], "normal");
    EXPECT_EQ(player.CodeOf("prv/sign", {{"id", 1}}), 0);
}

TEST_F(Accounts, BindingHasFourVerdicts) {
    TestPlayer player = Register("a"), other = Register("b");
    player.LogIn('1');
    other.LogIn('2');
    const auto bind = [](TestPlayer& who, char digit) {
        return who.Data("Bindwx/bindSecondaryWeChat", {{"code", WeChatCode(digit)}});
    };
    EXPECT_EQ(bind(player, '1')["code"], 4);
    EXPECT_EQ(bind(player, '2')["code"], 3);
    EXPECT_EQ(player.Data("Bindwx/bindWeChatDetail")["code"], 1);
    EXPECT_EQ(bind(player, '3')["code"], 1);
    EXPECT_EQ(bind(other, '3')["code"], 3);
    for (const Json& answer : {bind(player, '4'), player.Data("Bindwx/bindWeChatDetail")}) {
        EXPECT_EQ(answer["code"], 2);
        EXPECT_EQ(answer["nickname"], "羊3");
    }
}

TEST_F(Accounts, OnlyANewPlayerBecomesAFriend) {
    TestPlayer inviter = Register("a");
    inviter.LogIn('1');
    Register("a", inviter.id);
    Register("b", inviter.id).LogIn('1');
    EXPECT_EQ(Register("c", 42).Data("prv/userInfo")["pinvite"], "");
    EXPECT_EQ(inviter.Data("prv/userInfoExtends")["child_count"], 0);

    TestPlayer invited = Register("d", inviter.id);
    invited.LogIn('2');
    EXPECT_EQ(invited.Data("prv/userInfo")["pinvite"], inviter.Data("prv/userInfo")["invite"]);
    EXPECT_EQ(inviter.Data("prv/shareData")["month_child"], 1);
}

TEST_F(Accounts, FriendsBringASubsidyThatGrowsWithTheTeamLevel) {
    TestPlayer inviter = Register("a"), invited = Register("b", inviter.id);
    const auto wantsUpgrade = [&] {
        return inviter.Data("prv/userInfoExtends")["child_count"] >
               inviter.Data("prv/userInfo")["friend_child_count"];
    };
    // A tenth of a video is a fen and a half, and the half is not lost.
    invited.WatchVideo();
    EXPECT_EQ(office_.Balance(inviter.id, Purse::Cash), 1);
    invited.WatchVideo();
    EXPECT_EQ(inviter.Data("prv/userInfoExtends")["child_money"], 0.03);
    EXPECT_FALSE(wantsUpgrade());
    EXPECT_EQ(inviter.CodeOf("user/upgrade"), 0);

    Register("c", inviter.id);
    EXPECT_TRUE(wantsUpgrade());
    EXPECT_EQ(inviter.Data("user/upgrade")["upgrade"], "two");
    EXPECT_FALSE(wantsUpgrade());
    invited.WatchVideo();
    Json subsidies = inviter.Data("prv/childMoneyRecord", {{"page", 1}, {"limit", 12}});
    EXPECT_EQ(subsidies["total"], 3);
    EXPECT_EQ(subsidies["data"][0]["money"], "0.03");

    office_.Credit(invited.id, Purse::Coins, 5501);
    Json friends = inviter.Data("user/childrenList", {{"page", 2}, {"size", 1}});
    EXPECT_EQ(friends["valid_count"], 1);
    ASSERT_EQ(friends["data"].size(), 1u);
    EXPECT_EQ(friends["data"][0]["id"], invited.id);
    EXPECT_EQ(friends["data"][0]["is_valid"], true);
}

}  // namespace
}  // namespace lumaloo::server
