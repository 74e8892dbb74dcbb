// The balances, the conversion of coins into cash, and the lists of their movements.

#include <nlohmann/json.hpp>

#include "server/api/paging.hpp"
#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

/// Coins that do not make a whole fen stay with the player.
Json Convert(Call& call) {
    const int64_t asked = call.fields.Integer("coin");
    // The configured minimum is raised to the price of one fen if it is lower, so a conversion
    // that passes yields at least 1 fen.
    const int64_t least = std::max(call.config.wallet.leastConversionCoins, kCoinsPerFen);
    if (asked < least) throw Refusal("大于等于" + std::to_string(least) + "金币才能转换！");
    Ledger ledger = call.OpenLedger();
    // The whole amount asked for must be there, even the part that the rounding below leaves with
    // the player.
    Require(asked <= ledger.Balance(Purse::Coins), "金币不足！");

    // If a fen cost 100 coins, 250 coins would give 2 fen, take 200 coins and leave 50.
    const int64_t fen = asked / kCoinsPerFen;
    // Each purse moves in its own unit, coins here and fen below. The two moves belong together:
    // one alone would destroy coins or create cash.
    ledger.Move(Purse::Coins, -fen * kCoinsPerFen, Reason::Conversion);
    ledger.Move(Purse::Cash, fen, Reason::Conversion);
    call.message = "转换成功";
    // The answer names the coins really taken, not the number asked for.
    return {{"coin", fen * kCoinsPerFen}, {"money", YuanText(fen)}};
}

Json CoinRow(PlayerId player, const LedgerEntry& entry) {
    return {{"id", entry.id},
            {"user_id", player},
            {"coin", entry.amount},
            {"desc", DescriptionOf(entry.reason)},
            {"create_time", entry.unixSeconds}};
}

Json CashRow(PlayerId player, const LedgerEntry& entry) {
    // What `source` refers to depends on the reason: a friend for a subsidy, an order for a
    // withdrawal. It is passed on only under the matching field, and the other field is 0.
    const PlayerId fromFriend = entry.reason == Reason::Subsidy ? entry.source : 0;
    std::string memo(DescriptionOf(entry.reason));
    if (fromFriend != 0) memo += " ID:" + std::to_string(fromFriend);
    // The balance before is worked back from the one after: an amount of -30 that left 70 started
    // from 100.
    return {{"id", entry.id},
            {"user_id", player},
            {"money", YuanText(entry.amount)},
            {"before", YuanText(entry.balanceAfter - entry.amount)},
            {"after", YuanText(entry.balanceAfter)},
            {"memo", memo},
            {"createtime", entry.unixSeconds},
            {"come_uid", fromFriend},
            {"oid", entry.reason == Reason::Withdrawal ? entry.source : 0}};
}

// Serves the coin, cash and subsidy lists, which differ only in their filter. The purse also
// decides the shape of the rows.
Json Movements(const Call& call, Ledger::Filter filter) {
    const Page page = Page::AskedIn(call.fields, "limit");
    const Ledger ledger = call.OpenLedger();
    Json rows = Json::array();
    for (const LedgerEntry& entry : ledger.Entries(filter, page.Offset(), page.size)) {
        rows.push_back(filter.purse == Purse::Cash ? CashRow(call.player.id, entry)
                                                   : CoinRow(call.player.id, entry));
    }
    // The count needs the same filter as the entries, or the last page would not match the list.
    return page.Around(std::move(rows), ledger.Count(filter));
}

}  // namespace

// Also answers a plain GET call, which is why it stands outside the unnamed namespace.
Json Wallet(Call& call) {
    const Ledger ledger = call.OpenLedger();
    // The cast comes before the division so that the part below a yuan is kept: 150 fen are 1.5.
    // These sums go out as numbers, while those from YuanText go out as text.
    const auto yuan = [](int64_t fen) { return static_cast<double>(fen) / kFenPerYuan; };
    // The game adds `amount` and the `current_` sums to `money`. They stand for earnings that are not
    // yet settled, and here everything is settled at once.
    return {{"coin", ledger.Balance(Purse::Coins)},
            {"money", YuanText(ledger.Balance(Purse::Cash))},
            {"income", yuan(ledger.Income({Purse::Cash}))},
            {"tixian_money", YuanText(call.OpenOrders().TotalFen())},
            {"child_money", yuan(ledger.Income({Purse::Cash, Reason::Subsidy}))},
            {"child_count", call.OpenTeam().FriendCount(call.player.id)},
            {"amount", YuanText(0)},
            {"current_income", 0},
            {"current_money", 0},
            {"current_coin", 0}};
}

Routes WalletRoutes() {
    return {
        {"prv/userInfoExtends", Wallet},
        {"prv/coinToBalance", Convert},
        {"prv/coinList", [](Call& call) { return Movements(call, {Purse::Coins}); }},
        {"prv/moneyRecord", [](Call& call) { return Movements(call, {Purse::Cash}); }},
        {"prv/childMoneyRecord", [](Call& call) { return Movements(call, {Purse::Cash, Reason::Subsidy}); }}};
}

}  // namespace lumaloo::server
