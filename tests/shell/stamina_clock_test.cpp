/*
 * Checks how stamina grows from the saved amount and time when the clock resumes and ticks. A
 * point takes 480 seconds, and growth stops at 15.
 */
#include "shell/main_screen/stamina_clock.hpp"

#include "foundation/save/local_save.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using StaminaClockTest = WorldTest;

TEST_F(StaminaClockTest, GrowsAPointEveryEightMinutesAndDropsTheRemainder) {
    // 480 seconds do not yet give a point, but 481 do. After 1000 seconds there are 2 points and
    // the 40 left over are dropped, so the wait is 480 again. Stamina above 15 is kept, and a time
    // 600 seconds ahead makes the wait 480 + 600 = 1080.
    const struct {
        int stamina, ageSeconds, staminaAfter, secondsLeft;
    } cases[] = {
        {10, 100, 10, 380}, {10, 480, 10, 0},     {10, 481, 11, 480},          {10, 1000, 12, 480},
        {0, 7000, 14, 480}, {0, 7200, 15, 480},   {0, 2'000'000'000, 15, 480}, {15, 1000, 15, 0},
        {28, 1000, 28, 0},  {10, -600, 10, 1080}, {-5, 500, -4, 480},
    };
    LocalDataBase& save = LocalDataBase::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stamina << " stamina, " << c.ageSeconds << " s ago");
        save.SetDataNum(DataType::power, c.stamina);
        save.SetCurrentTime(DateTime::Now().AddSeconds(-c.ageSeconds));
        StaminaClock clock;
        clock.Resume();
        EXPECT_EQ(clock.Tick(), c.secondsLeft);
        EXPECT_EQ(save.GetDataNum(DataType::power), c.staminaAfter);
    }
}

TEST_F(StaminaClockTest, TimeSpentAtFullStaminaDoesNotCount) {
    LocalDataBase& save = LocalDataBase::Instance();
    save.SetDataNum(DataType::power, 15);
    save.SetCurrentTime(DateTime::Now().AddSeconds(-400));
    StaminaClock clock;
    clock.Resume();
    // This tick at full stamina discards the 400 seconds; otherwise 80 would be left after the
    // decrease.
    clock.Tick();
    save.DecreaseDataNum(DataType::power, 3);
    EXPECT_EQ(clock.Tick(), 480);
}

}  // namespace
}  // namespace lumaloo
