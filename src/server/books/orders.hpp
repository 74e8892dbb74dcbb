#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/books/accounts.hpp"

namespace lumaloo::server {

/// A withdrawal. It is under review until it has a bill, and done when the bill is paid.
struct Order {
    int64_t id = 0;
    std::string number;
    int64_t fen = 0;
    int64_t createdSeconds = 0;
    std::optional<Bill> bill;
    bool paid = false;
};

/// One player's withdrawal orders and their transfer bills.
class Orders {
public:
    Orders(Database& database, const Player& player, int64_t nowSeconds)
        : database_(database), player_(player), nowSeconds_(nowSeconds) {}

    /// Takes the cash out of the balance, or throws a Refusal.
    void Place(int64_t fen);
    /// Has a bill made out for every order that has been under review for that long.
    void BillReviewed(BillPayer& payer, int64_t reviewSeconds);
    void MarkPaid(int64_t id);

    /// Nothing for another player's order.
    std::optional<Order> Find(int64_t id) const;
    /// Newest first.
    std::vector<Order> List(int64_t offset, int64_t limit) const;
    int64_t Count() const;
    int64_t TotalFen() const;
    bool HasUnpaidBill() const;

private:
    template <class... Values>
    std::vector<Order> Select(Sql idsQuery, const Values&... values) const;

    Database& database_;
    const Player& player_;
    int64_t nowSeconds_;
};

}  // namespace lumaloo::server
