#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/world.hpp"
#include "shell/rewards/prize.hpp"

// The weekly sign-in, which the Sign table describes and the preferences remember.
namespace lumaloo {

/// Week 1 holds the first of January, and weeks begin on Monday.
int WeekOfYear(DateTime date);

enum class SignState {
    None = 0,
    NotReward = 1,
    /// It has been claimed.
    HasReward = 2,
    /// It can be claimed today. This one is never stored.
    TipReward = 3,
};

/// A day of the week, with its prizes.
struct SignReward {
    /// Goes by the network's time, which the player cannot set.
    static bool CanGetRewardToday();

    void Init(int year, int week, int weekday);
    /// Records this day as the one that was claimed today.
    void GetSignRewardToday();

    int signTime = 0;
    std::vector<Reward> rewards;
    SignState state = SignState::None;
    int m_year = 0;
    int m_weekofyear = 0;
    int m_dayofweek = 0;
};

using SignWeek = std::vector<std::shared_ptr<SignReward>>;

/// The days of the date's week, in order. If a prize is due today, the first unclaimed day is claimable.
SignWeek BuildSignWeek(DateTime date);

/// Gives a page class a week of its own, which is empty until it is built. Nothing in play builds one.
template <class OwningPage>
class SignWeekHolder {
public:
    static void InitSignRewards(DateTime date) { currentMonthSignRewards() = BuildSignWeek(date); }
    static SignWeek& currentMonthSignRewards() { return Store::Instance().week; }

private:
    SignWeekHolder() = default;
    friend OwningPage;

    struct Store : Service<Store> {
        SignWeek week;
    };
};

}  // namespace lumaloo
