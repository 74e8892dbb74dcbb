// Invitations, invited friends and team levels.

#include <nlohmann/json.hpp>

#include "server/api/paging.hpp"
#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

Json ShareLink(Call& call) {
    return {{"shareUrl", call.addresses.InvitationLink(call.player.id)}};
}

// `coin_amount` is the income of the coin purse, while `money` is what the cash purse holds now.
// `month_child` counts the friends from the start of the current month.
Json ShareSummary(Call& call) {
    const Ledger ledger = call.OpenLedger();
    const Team team = call.OpenTeam();
    return {{"nickname", call.player.nickname},
            {"avatar", ""},
            {"coin_amount", ledger.Income({Purse::Coins})},
            {"money", YuanText(ledger.Balance(Purse::Cash))},
            {"tixian_money", YuanText(call.OpenOrders().TotalFen())},
            {"all_child", team.FriendCount(call.player.id)},
            {"month_child", team.FriendCount(call.player.id, StartOfMonth(call.nowSeconds))},
            {"qrcode", call.addresses.InvitationPicture(call.player.id)},
            {"regule", call.config.team.rules}};
}

// Goes through all the friends, not just the page, because `total` and `valid_count` describe the
// whole list. The query therefore has no limit, and the page is cut out in the loop.
Json Friends(Call& call) {
    const Page page = Page::AskedIn(call.fields, "size");
    Json rows = Json::array();
    int64_t total = 0, qualified = 0;
    Rows friends = call.database.Query(
        "SELECT id, nickname, created_at FROM players WHERE inviter = ? ORDER BY id DESC", call.player.id);
    // The count goes up in the loop's header, so friends that `continue` skips are counted too.
    for (; friends.Next(); ++total) {
        const PlayerId id = friends.Integer(0);
        // This ledger is the friend's, not that of the player who asks.
        const int64_t earned = Ledger(call.database, id, call.nowSeconds).Income({Purse::Coins});
        // The friend must earn more than the threshold: at 1000, exactly 1000 does not qualify and
        // 1001 does.
        const bool qualifies = earned > call.config.team.qualifyingCoins;
        qualified += qualifies;
        // For page 2 of 10 rows, the friends numbered 0 to 9 are passed over, the next ten become
        // rows and the rest are only counted.
        if (total < page.Offset() || std::ssize(rows) == page.size) continue;
        rows.push_back({{"id", id},
                        {"invite", std::to_string(id)},
                        {"nickname", friends.Text(1)},
                        {"createtime", TimeText(friends.Integer(2))},
                        {"coin_amount", earned},
                        {"is_valid", qualifies}});
    }
    Json list = page.Around(std::move(rows), total);
    list["valid_count"] = qualified;
    return list;
}

Json Upgrade(Call& call) {
    const std::vector<TeamLevel>& levels = call.config.team.levels;
    const Team team = call.OpenTeam();
    const int64_t friends = team.FriendCount(call.player.id);
    // The climb starts at the present rank and can take several levels at once, until one asks for
    // too many friends. If the levels ask for 0, 5 and 20, a player with 25 friends goes from rank
    // 0 to 2.
    size_t rank = team.RankOf(call.player);
    while (rank + 1 < levels.size() && friends >= levels[rank + 1].friends) ++rank;
    Require(rank > team.RankOf(call.player), "好友人数还不够升级");

    // What is stored is the index into the configured levels, so their order gives the number its
    // meaning.
    call.database.Run("UPDATE players SET team_level = ? WHERE id = ?", static_cast<int64_t>(rank),
                      call.player.id);
    call.message = "恭喜升级为" + levels[rank].name + "，补贴比例提高到" +
                   std::to_string(levels[rank].subsidyPercent) + "%！";
    return {{"upgrade", levels[rank].name}, {"money", YuanText(call.OpenLedger().Balance(Purse::Cash))}};
}

}  // namespace

Routes TeamRoutes() {
    return {{"user/share", ShareLink},
            {"prv/shareData", ShareSummary},
            {"user/childrenList", Friends},
            {"user/upgrade", Upgrade}};
}

}  // namespace lumaloo::server
