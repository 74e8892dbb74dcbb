/*
 * Moves amounts in and out of one player's purses and answers questions about their history. Move
 * writes two tables together: balances holds the current amount, and ledger a line for each
 * movement. Balance therefore reads one row, while Income, Count, Entries and GrantedLately search
 * the lines. Purses and reasons are stored as words, not as enumeration numbers.
 */
#include "server/books/ledger.hpp"

#include <algorithm>
#include <array>

#include "server/books/calendar.hpp"
#include "server/books/refusal.hpp"

namespace lumaloo::server {
namespace {

struct ReasonWords {
    std::string_view stored, shown;
};

// Both in the order of their enumerations.
constexpr std::array<std::string_view, 3> kPurseNames = {"coins", "cash", "pool"};
// The enumeration value is the index, so a new Reason needs its entry at the same place. The
// stored words are in existing ledger lines and must stay as they are; the shown ones may change.
constexpr auto kReasons = std::to_array<ReasonWords>({{"video", "观看视频"},
                                                      {"sign_in", "每日签到"},
                                                      {"display", "浏览广告"},
                                                      {"saving", "继续攒红包"},
                                                      {"red_packet", "领取红包"},
                                                      {"conversion", "金币转换余额"},
                                                      {"subsidy", "好友补贴"},
                                                      {"withdrawal", "余额提现"},
                                                      {"adjustment", "客服调整"}});

std::string_view NameOf(Purse purse) {
    return kPurseNames.at(static_cast<size_t>(purse));
}

/// No reason is the empty text.
std::string_view NameOf(std::optional<Reason> reason) {
    return reason ? kReasons.at(static_cast<size_t>(*reason)).stored : "";
}

// A word that is not in the table reads as an adjustment instead of failing.
Reason ReasonNamed(std::string_view name) {
    const auto* found = std::ranges::find(kReasons, name, &ReasonWords::stored);
    return found == kReasons.end() ? Reason::Adjustment : static_cast<Reason>(found - kReasons.begin());
}

}  // namespace

std::string_view DescriptionOf(Reason reason) {
    return kReasons.at(static_cast<size_t>(reason)).shown;
}

void Ledger::Move(Purse purse, int64_t amount, Reason reason, int64_t source) {
    // A zero movement leaves no line. Team::Earn counts on this when a share is still below one
    // fen.
    if (amount == 0) return;
    const int64_t after = Balance(purse) + amount;
    // Checked before either write: 500 less 700 throws and changes nothing, while 500 less 200
    // stores 300 both as the balance and in the line.
    Require(after >= 0, purse == Purse::Cash ? "余额不足！" : "金币不足！");
    database_.Run("REPLACE INTO balances VALUES (?, ?, ?)", player_, NameOf(purse), after);
    database_.Run("INSERT INTO ledger VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", player_, NameOf(purse),
                  NameOf(reason), amount, after, source, nowSeconds_);
}

int64_t Ledger::Balance(Purse purse) const {
    return database_.Integer("SELECT amount FROM balances WHERE player = ? AND purse = ?", player_,
                             NameOf(purse));
}

// An unset reason is bound as the empty text, for which ? IN ('', reason) holds on every line;
// "video" holds only on lines with that reason.
int64_t Ledger::Income(Filter filter) const {
    return database_.Integer(
        "SELECT sum(amount) FROM ledger WHERE player = ? AND purse = ? AND ? IN ('', reason) AND amount > 0",
        player_, NameOf(filter.purse), NameOf(filter.reason));
}

int64_t Ledger::Count(Filter filter) const {
    return database_.Integer(
        "SELECT count(*) FROM ledger WHERE player = ? AND purse = ? AND ? IN ('', reason)", player_,
        NameOf(filter.purse), NameOf(filter.reason));
}

std::vector<LedgerEntry> Ledger::Entries(Filter filter, int64_t offset, int64_t limit) const {
    Rows rows = database_.Query(
        "SELECT id, reason, amount, balance_after, source, created_at FROM ledger "
        "WHERE player = ? AND purse = ? AND ? IN ('', reason) ORDER BY id DESC LIMIT ? OFFSET ?",
        player_, NameOf(filter.purse), NameOf(filter.reason), limit, offset);
    std::vector<LedgerEntry> entries;
    while (rows.Next()) {
        entries.push_back({rows.Integer(0), filter.purse, ReasonNamed(rows.Text(1)), rows.Integer(2),
                           rows.Integer(3), rows.Integer(4), rows.Integer(5)});
    }
    return entries;
}

// A rolling 24 hours, not the calendar day: a line exactly 86,400 seconds old no longer counts.
bool Ledger::GrantedLately(Reason reason, int64_t coins) const {
    return database_
        .Find(
            "SELECT id FROM ledger WHERE player = ? AND purse = ? AND reason = ? AND amount = ? AND "
            "created_at > ?",
            player_, NameOf(Purse::Coins), NameOf(reason), coins, nowSeconds_ - kSecondsPerDay)
        .has_value();
}

}  // namespace lumaloo::server
