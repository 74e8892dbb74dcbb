#include "shell/main_screen/stamina_clock.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/save/local_save.hpp"

namespace lumaloo {

void StaminaClock::Resume() {
    lastAddTime_ = LocalDataBase::Instance().GetLastDateTime();
}

int StaminaClock::Tick() {
    const DateTime now = DateTime::Now();
    if (LocalDataBase::Instance().GetDataNum(DataType::power) < LocalDataBase::maxPower)
        return UpdateTime(now);
    // So the first point after spending takes a whole period.
    Restart(now);
    return 0;
}

int StaminaClock::UpdateTime(DateTime now) {
    constexpr int kPeriodSeconds = LocalDataBase::coolDownSecond;
    if (const double elapsed = now.SecondsSince(lastAddTime_); elapsed > kPeriodSeconds) {
        LocalDataBase& save = LocalDataBase::Instance();
        const double grown = save.GetDataNum(DataType::power) + std::floor(elapsed / kPeriodSeconds);
        save.SetDataNum(DataType::power, static_cast<int>(std::min<double>(grown, LocalDataBase::maxPower)));
        // What is left over of a period is dropped.
        Restart(now);
    }
    // A clock that was set back can make the wait longer than an int holds.
    const int64_t left = kPeriodSeconds - static_cast<int64_t>(now.SecondsSince(lastAddTime_));
    return static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max()));
}

void StaminaClock::Restart(DateTime now) {
    lastAddTime_ = now;
    LocalDataBase::Instance().SetCurrentTime(now);
}

}  // namespace lumaloo
