// From the balance to the payee: options, orders and their transfer bills.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/api/paging.hpp"
#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

// Used for an unknown order, one without a bill and numbers that do not match, so the answer does
// not tell these cases apart.
constexpr const char* kNoSuchBill = "单据不存在";

// Options reads the counter that Withdraw raises, so both take its name from here. An option of 30
// fen counts under "withdrawals_of_30", and options of the same amount would share one count.
std::string CounterOf(const WithdrawalOption& option) {
    return "withdrawals_of_" + std::to_string(option.fen);
}

/// "0.3元", "5元"
std::string CaptionOf(const WithdrawalOption& option) {
    // The zeros are stripped only as far as the point: "0.30" becomes "0.3", while "10.00" becomes
    // "10." and then "10". This needs a text with decimals, since a bare "10" would lose its zero.
    std::string yuan = YuanText(option.fen);
    while (yuan.ends_with('0')) yuan.pop_back();
    if (yuan.ends_with('.')) yuan.pop_back();
    return yuan + "元";
}

Json Options(Call& call) {
    Json rows = Json::array();
    for (const WithdrawalOption& option : call.config.wallet.options) {
        // This can fall below zero if the daily number is lowered after withdrawals were made: 3 a
        // day with 5 used gives -2, which is sent as 0.
        const int64_t left = option.timesPerDay - call.OpenCounts().Get(CounterOf(option));
        // The id is only the place in the list, from 1. Withdraw finds its option by the amount.
        rows.push_back({{"id", rows.size() + 1},
                        {"name", CaptionOf(option)},
                        {"money", YuanText(option.fen)},
                        {"status", "normal"},
                        {"tcount", option.timesPerDay},
                        {"daily_count", std::max<int64_t>(0, left)}});
    }
    const int64_t count = std::ssize(rows);
    // All options make up one page. Its size is at least 1 even without options, because Around
    // divides by it.
    return Page{1, std::max<int64_t>(1, count)}.Around(std::move(rows), count);
}

bool IsDoubleTap(const Call& call) {
    const std::vector<Order> last = call.OpenOrders().List(0, 1);
    // The distance counts in both directions. If the clock was set back an hour, the last order
    // lies 3600 seconds ahead, and without the abs it would block the player until the clock
    // caught up.
    return !last.empty() &&
           std::abs(call.nowSeconds - last.front().createdSeconds) < call.config.wallet.repeatSeconds;
}

Json Withdraw(Call& call) {
    Require(call.config.channel.withdrawal, "提现暂未开放");
    call.RequireSignature(call.fields.Text("Signature"), call.fields.Integer("SignatureTimestamp"));
    Require(!call.player.PayeeOpenId().empty(), "游客账号不能提现，请先使用微信登录");
    const std::vector<WithdrawalOption>& options = call.config.wallet.options;
    // The amount must match an option to the fen. A text that FenOf cannot read is looked up as 0.
    const auto option =
        std::ranges::find(options, FenOf(call.fields.Text("money")).value_or(0), &WithdrawalOption::fen);
    Require(option != options.end(), "没有这个提现金额");
    Require(!IsDoubleTap(call), "操作频繁，请稍后再试");
    // This comes after the other checks because success uses up one of the day's withdrawals,
    // which a request refused above must not do.
    Require(call.OpenCounts().TryAdd(CounterOf(*option), option->timesPerDay), "该金额今日的提现次数已用完");
    call.OpenOrders().Place(option->fen);
    call.message = "提现成功！";
    return {{"money", YuanText(option->fen)}};
}

/// Bills are made out when the player looks for them, so the server needs no timer.
Orders BilledOrders(const Call& call) {
    // The order list and the check for a pending bill both come through here, so bills that are
    // due exist before either looks. BilledOrder makes none and relies on an earlier look.
    Orders orders = call.OpenOrders();
    orders.BillReviewed(call.billPayer, call.config.wallet.reviewSeconds);
    return orders;
}

// The order must have a bill, as value() throws without one; the callers check this first.
// `out_bill_no` repeats the order's own number, while `transfer_bill_no` is the bill's.
Json BillRecord(const Order& order) {
    const Bill& bill = order.bill.value();
    // The game offers a claim unless the state's name says "成功".
    return {{"id", order.id},
            {"order_sn", order.number},
            {"out_bill_no", order.number},
            {"transfer_bill_no", bill.number},
            {"transfer_amount", YuanText(order.fen)},
            {"mch_id", bill.merchant},
            {"state", order.paid ? "paid" : "waiting"},
            {"state_name", order.paid ? "提现成功" : "待领取"},
            {"create_time", order.createdSeconds},
            {"create_time_text", TimeText(order.createdSeconds)}};
}

Json OrderList(Call& call) {
    const Page page = Page::AskedIn(call.fields, "limit");
    const Orders orders = BilledOrders(call);
    Json rows = Json::array();
    for (const Order& order : orders.List(page.Offset(), page.size)) {
        // An order that has no bill yet is listed with an empty array.
        rows.push_back({{"id", order.id},
                        {"money", YuanText(order.fen)},
                        {"desc", "微信提现"},
                        {"create_time_text", TimeText(order.createdSeconds)},
                        {"transferbills", order.bill ? Json::array({BillRecord(order)}) : Json::array()}});
    }
    return page.Around(std::move(rows), orders.Count());
}

// The answer carries no data: success means that a bill is waiting, and a refusal means that none
// is.
Json PendingBill(Call& call) {
    Require(BilledOrders(call).HasUnpaidBill(), "没有待领取的提现");
    return nullptr;
}

Order BilledOrder(const Call& call) {
    const std::optional<Order> order = call.OpenOrders().Find(call.fields.Integer("id"));
    Require(order && order->bill, kNoSuchBill);
    return *order;
}

Json ClaimBill(Call& call) {
    const Order order = BilledOrder(call);
    // The id alone is not enough; the order's number and the bill's number must both match it.
    Require(call.fields.Text("order_sn") == order.number &&
                call.fields.Text("transfer_bill_no") == order.bill->number,
            kNoSuchBill);
    Require(!order.paid, "这笔提现已经领取");
    Json record = BillRecord(order);
    // Added only here, so the order list and the synchronising answer do not carry it.
    record["package_info"] = order.bill->package;
    return record;
}

/// The game's word that the payee has confirmed is only the cue to ask the payer.
Json SynchroniseBill(Call& call) {
    Order order = BilledOrder(call);
    // An order already marked as paid is not asked about again. The change is made to a copy,
    // which gives the answer its new state; MarkPaid is what stores it.
    order.paid = order.paid || call.billPayer.IsPaid(order.bill->number);
    if (order.paid) call.OpenOrders().MarkPaid(order.id);
    return BillRecord(order);
}

}  // namespace

Routes WithdrawalRoutes() {
    return {{"pno/tixianConfigList", Options},      {"prv/tixianAdd", Withdraw},
            {"prv/Transferlist", OrderList},        {"Bindwx/hasPendingTransfer", PendingBill},
            {"Wxnotify/transferBillNo", ClaimBill}, {"Wxnotify/tixiansynchronization", SynchroniseBill}};
}

}  // namespace lumaloo::server
