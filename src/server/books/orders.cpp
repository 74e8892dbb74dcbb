/*
 * Takes a withdrawal from order to paid bill. Place writes the order and takes the cash out,
 * BillReviewed later adds a bill through the payer, and MarkPaid closes it. The state has no
 * column of its own: no row in bills means under review, and paid_at tells whether the bill is
 * paid. A bill shares the id of its order.
 */
#include "server/books/orders.hpp"

#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "server/books/ledger.hpp"

namespace lumaloo::server {

// The query yields ids and Find builds each order from them, so it must be limited to this player:
// Find returns nothing for another's order, and value() would throw.
template <class... Values>
std::vector<Order> Orders::Select(Sql idsQuery, const Values&... values) const {
    std::vector<Order> orders;
    for (Rows ids = database_.Query(idsQuery, values...); ids.Next();)
        orders.push_back(Find(ids.Integer(0)).value());
    return orders;
}

void Orders::Place(int64_t fen) {
    constexpr size_t kNumberBytes = 10;
    // The order comes first because its id becomes the source of the ledger line. When Move
    // throws, the caller's transaction has to take the new row back.
    const int64_t id =
        database_.Integer("INSERT INTO orders VALUES (NULL, ?, ?, ?, ?) RETURNING id", player_.id,
                          ToUpperHex(SecureRandomBytes(kNumberBytes)), fen, nowSeconds_);
    Ledger(database_, player_.id, nowSeconds_).Move(Purse::Cash, -fen, Reason::Withdrawal, id);
}

void Orders::BillReviewed(BillPayer& payer, int64_t reviewSeconds) {
    const std::string& payee = player_.PayeeOpenId();
    // A guest's order, which older servers took, waits until the account has a login.
    if (payee.empty()) return;
    for (const Order& order :
         Select("SELECT id FROM orders WHERE player = ? AND id NOT IN (SELECT id FROM bills)", player_.id)) {
        // A clock that was set back must not put an order under a review that the settings do not ask for.
        if (std::max<int64_t>(0, nowSeconds_ - order.createdSeconds) < reviewSeconds) continue;
        const Bill bill = payer.Open(order.number, order.fen, payee);
        // This row is what keeps the order out of the next pass. It also records the payee as it
        // was at this moment.
        database_.Run("INSERT INTO bills VALUES (?, ?, ?, ?, ?, ?, NULL)", order.id, bill.number,
                      bill.merchant, bill.package, payee, nowSeconds_);
    }
}

// A repeated call leaves the first time of payment in place.
void Orders::MarkPaid(int64_t id) {
    database_.Run("UPDATE bills SET paid_at = ? WHERE id = ? AND paid_at IS NULL", nowSeconds_, id);
}

std::optional<Order> Orders::Find(int64_t id) const {
    Rows row = database_.Query(
        "SELECT orders.number, fen, orders.created_at, paid_at NOT NULL, bills.number, merchant, package "
        "FROM orders LEFT JOIN bills USING (id) WHERE id = ? AND player = ?",
        id, player_.id);
    if (!row.Next()) return {};
    Order order{id, row.Text(0), row.Integer(1), row.Integer(2), {}, row.Integer(3) != 0};
    // The LEFT JOIN yields no bill number while the order is under review.
    if (!row.Text(4).empty()) order.bill = {row.Text(4), row.Text(5), row.Text(6)};
    return order;
}

std::vector<Order> Orders::List(int64_t offset, int64_t limit) const {
    return Select("SELECT id FROM orders WHERE player = ? ORDER BY id DESC LIMIT ? OFFSET ?", player_.id,
                  limit, offset);
}

int64_t Orders::Count() const {
    return database_.Integer("SELECT count(*) FROM orders WHERE player = ?", player_.id);
}

// Orders still under review count too.
int64_t Orders::TotalFen() const {
    return database_.Integer("SELECT sum(fen) FROM orders WHERE player = ?", player_.id);
}

bool Orders::HasUnpaidBill() const {
    return database_
        .Find("SELECT id FROM orders JOIN bills USING (id) WHERE player = ? AND paid_at IS NULL", player_.id)
        .has_value();
}

}  // namespace lumaloo::server
