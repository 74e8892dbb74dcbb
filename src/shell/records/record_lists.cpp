/*
 * Supplies the rows of the four record panels: each Fetch asks the server for one page and turns
 * the answer into the Listing that RecordPanel shows. A failed request counts as an empty answer
 * and so gives no rows. The three panels of movements share ListingOf, where the overloads of
 * RowOf pick the columns by the type of the record.
 */
#include "shell/records/record_lists.hpp"

#include <fmt/core.h>

#include "api/calls/activity.hpp"
#include "shell/wallet/held_records.hpp"

namespace lumaloo {
namespace {

// A minus anywhere keeps the text as it is: "-5" stays, while "5" becomes "+5".
std::string Signed(const std::string& amount) {
    return amount.find('-') == std::string::npos ? "+" + amount : amount;
}

}  // namespace

Task<RecordPanel::Listing> JiLuPanel1::Fetch(int page) {
    const HaoYouMingXi friends = (co_await HttpHelper::GetChildrenList(page, kRowsPerPage)).Or({});
    // lastPage keeps its default here, because this panel's PageCount does not read it.
    Listing listing{.page = page};
    listing.tip =
        fmt::format("已达标人数为{}人（赚取金币大于1万的为达标用户，列表中已勾选）", friends.valid_count);
    for (const UserDetail& person : friends.data) {
        listing.rows.push_back({.subject = fmt::format("ID:{} ({})", person.invite, person.nickname),
                                .time = person.createtime,
                                .ticked = person.is_valid});
    }
    co_return listing;
}

// Rounds up: 25 friends at 12 a page give 2 + 1 = 3 pages, and 24 give 2. Without a wallet the
// count is 0.
int JiLuPanel1::PageCount() const {
    const int friends = HeldWallet() ? HeldWallet()->child_count : 0;
    return friends / kRowsPerPage + (friends % kRowsPerPage > 0);
}

template <class Movement>
Task<RecordPanel::Listing> MovementPanel::ListingOf(Task<Maybe<Paged<Movement>>> request) {
    const Paged<Movement> movements = (co_await request).Or({});
    Listing listing{.page = movements.current_page, .lastPage = movements.last_page};
    for (const Movement& movement : movements.data) listing.rows.push_back(RowOf(movement));
    co_return listing;
}

// An amount that a server has rounded down to nothing shows as the smallest there is.
RecordPanel::Row MovementPanel::RowOf(const RevenueDetail& cash) {
    // Text that is no number is treated like zero, so it shows as "+0.01" too.
    const bool countable = ParseFloat(cash.money).value_or(0) != 0;
    return {cash.memo, GameData::GetTimeByStamp(cash.createtime), Signed(countable ? cash.money : "0.01")};
}

RecordPanel::Row MovementPanel::RowOf(const JinBiReward& coins) {
    return {coins.desc, GameData::GetTimeByStamp(coins.create_time), Signed(std::to_string(coins.coin))};
}

Task<RecordPanel::Listing> JiLuPanel2::Fetch(int page) {
    return ListingOf(HttpHelper::GetChildMoneyRecord(page));
}

Task<RecordPanel::Listing> JiLuPanel3::Fetch(int page) {
    return ListingOf(HttpHelper::GetCoinList(page));
}

Task<RecordPanel::Listing> JiLuPanel4::Fetch(int page) {
    return ListingOf(HttpHelper::GetMoneyRecord(page));
}

}  // namespace lumaloo
