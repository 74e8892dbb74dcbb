// Registration, login, the user record and the payout account.

#include <nlohmann/json.hpp>

#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

/// The `code` inside the data of a binding.
enum class Verdict { Bound = 1, AlreadyBound = 2, TakenByAnother = 3, SameAsLogin = 4 };
/// The `code` inside the data of the question who takes the payouts.
enum class Payee { LoginAccount = 1, SecondAccount = 2 };

/// The game asks for an upgrade when the player has more friends than this.
int64_t FriendsWithinLevel(const Call& call, const Player& player) {
    const Team team = call.OpenTeam();
    const std::vector<TeamLevel>& levels = call.config.team.levels;
    const size_t next = team.RankOf(player) + 1;
    const int64_t friends = team.FriendCount(player.id);
    return next < levels.size() ? std::min(friends, levels[next].friends - 1) : friends;
}

Json UserRecord(const Call& call, const Player& player, const std::string& token) {
    const Ledger ledger(call.database, player.id, call.nowSeconds);
    const Team team = call.OpenTeam();
    return {{"id", player.id},
            {"user_id", player.id},
            {"token", token},
            {"status", player.locked ? "locked" : "normal"},
            {"nickname", player.nickname},
            {"avatar", ""},
            {"createtime", player.createdSeconds},
            {"coin", ledger.Balance(Purse::Coins)},
            {"coin_amount", ledger.Income({Purse::Coins})},
            {"money", YuanText(ledger.Balance(Purse::Cash))},
            {"invite", std::to_string(player.id)},
            {"pinvite", player.inviter == 0 ? "" : std::to_string(player.inviter)},
            {"pid", player.inviter},
            {"vs_id", player.inviter},
            {"vip_level", team.RankOf(player)},
            {"user_type_name", team.LevelOf(player).name},
            {"yong_rate", std::to_string(team.LevelOf(player).subsidyPercent) + "%"},
            {"friend_child_count", FriendsWithinLevel(call, player)},
            {"share_ewm_url", call.addresses.InvitationPicture(player.id)}};
}

Json LoggedIn(const Call& call, PlayerId id) {
    Accounts accounts = call.OpenAccounts();
    return UserRecord(call, accounts.Find(id).value(),
                      accounts.IssueToken(id, call.config.login.tokenLifeSeconds));
}

void RequireOpenLogin(const ChannelConfig& channel) {
    Require(!channel.maintenance, "版本维护中");
    Require(channel.login, "当前版本无法登陆");
}

WeChatUser CheckedUser(const Call& call, const char* codeField) {
    const std::optional<WeChatUser> user = call.codeChecker.Check(call.fields.Text(codeField));
    Require(user.has_value(), "微信授权无效，请重新授权");
    return *user;
}

Json LogInWithWeChat(Call& call) {
    RequireOpenLogin(call.config.channel);
    Require(call.config.channel.wechatLogin, "当前版本无法使用微信登陆");
    return LoggedIn(call, call.OpenAccounts().LogIn(CheckedUser(call, "wxcode"), call.player));
}

Json UserInfo(Call& call) {
    return UserRecord(call, call.player, call.token);
}

Json TakePushes(Call& call) {
    call.database.Run("UPDATE players SET takes_pushes = 1 WHERE id = ? AND NOT takes_pushes",
                      call.player.id);
    return nullptr;
}

template <class Outcome>
Json Binding(Outcome outcome, const char* message, const std::string& nickname) {
    return {{"code", static_cast<int>(outcome)}, {"msg", message}, {"nickname", nickname}};
}

Json PayoutAccount(Call& call) {
    const Player& player = call.player;
    return player.payout.openId.empty()
               ? Binding(Payee::LoginAccount, "未绑定收款微信", player.nickname)
               : Binding(Payee::SecondAccount, "已绑定收款微信", player.payout.nickname);
}

Json BindPayoutAccount(Call& call) {
    const Player& player = call.player;
    const WeChatUser user = CheckedUser(call, "code");
    if (!player.payout.openId.empty())
        return Binding(Verdict::AlreadyBound, "已绑收款微信", player.payout.nickname);
    if (user.openId == player.loginOpenId)
        return Binding(Verdict::SameAsLogin, "与登陆微信一致", player.nickname);
    if (call.database.Find("SELECT id FROM players WHERE login_openid = ?1 OR payout_openid = ?1",
                           user.openId)) {
        return Binding(Verdict::TakenByAnother, "已被其他账号绑定", player.nickname);
    }
    call.database.Run("UPDATE players SET payout_openid = ?, payout_nickname = ? WHERE id = ?", user.openId,
                      user.nickname, player.id);
    return Binding(Verdict::Bound, "绑定成功", user.nickname);
}

}  // namespace

Json SignatureKey(Call& call) {
    return {{"public_key", call.keys.PublicPem()},
            {"timestamp", call.nowSeconds},
            {"signature", call.keys.Sign(call.nowSeconds)}};
}

Json Register(Call& call) {
    RequireOpenLogin(call.config.channel);
    // An invitation comes from the clipboard, so one that leads nowhere is no reason to refuse.
    const bool invited = call.config.channel.invitation && call.fields.Has("user_invite");
    const PlayerId inviter = invited ? IntegerOf(call.fields.Text("user_invite")).value_or(0) : 0;
    const PlayerId id = call.OpenAccounts().Register(call.fields.Text("device_id"), inviter);
    Json record = LoggedIn(call, id);
    record["user_id"] = std::to_string(id);
    return record;
}

Routes AccountRoutes() {
    return {{"prv/wxAuthLogin", LogInWithWeChat, Access::Open},
            {"prv/userInfo", UserInfo, Access::AnyPlayer},
            {"UserPushMessage/addUserPushMessage", TakePushes},
            {"Bindwx/bindWeChatDetail", PayoutAccount},
            {"Bindwx/bindSecondaryWeChat", BindPayoutAccount}};
}

}  // namespace lumaloo::server
