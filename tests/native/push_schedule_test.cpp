#include "native/push/push_schedule.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "foundation/save/local_save.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

class PushSchedule : public WorldTest {
public:
    /// In January 2024, whose first day was a Monday; in local time, whatever the machine's zone.
    static void SetNow(int day, int hour) {
        const DateTime wanted = DateTime::FromCalendar({2024, 1, day, hour}).value();
        // Twice, because the zone's offset may be another on that day.
        for (int i = 0; i < 2; ++i) Clock::Instance().SkipWallClock(wanted.SecondsSince(DateTime::Now()));
    }
    static void SetStamina(int amount) { LocalDataBase::Instance().SetDataNum(DataType::power, amount); }
    void SetTable(std::string_view rows) {
        assetFolder.Write("Table/pushMessage.txt", ReplaceAll(rows, "|", "\t"));
        Restart();
    }
    static std::string FireTimes(const iOSNotification& record) {
        std::vector<std::string> times;
        for (const DateTime time : record.kTime()) times.push_back(time.Format("dd HH:mm:ss"));
        return Join(times, ", ");
    }
};

TEST_F(PushSchedule, ListsTheRemindersAndTheMomentOfFullStamina) {
    SetTable(
        "9|1|1|a|A|1,,3|083000|-\n"
        "8|8|2|b|B|||-\n"
        "7|7|2|c|C||000000|-\n"
        "6|2|3|d|D|7|120000|-\n");
    SetNow(1, 10);
    SetStamina(12);
    EXPECT_EQ(DictSystemPushMessageBlo::getPushMsg(),
              R"([{"type":1,"title":"a","text":"A","time":"083000","days":[1,3],"id":1},)"
              R"({"type":2,"title":"c","text":"C","time":"20240101102400","days":[],"id":12},)"
              R"({"type":3,"title":"d","text":"D","time":"120000","days":[7],"id":2}])");
    const std::vector<iOSNotification> ios = *DictSystemPushMessageBlo::getIOSPushMsg();
    ASSERT_EQ(ios.size(), 2u);
    EXPECT_EQ(FireTimes(ios[0]), "08 08:30:00, 03 08:30:00");
    EXPECT_EQ(ios[1].sAlertTitle() + ios[1].sAlertBody(), "cC");
    EXPECT_EQ(FireTimes(ios[1]), "01 10:24:00");

    for (const int stamina : {15, INT_MIN}) {
        SetStamina(stamina);
        EXPECT_EQ(DictSystemPushMessageBlo::getPushMsg().find(R"("type":2)"), std::string::npos);
        EXPECT_EQ(DictSystemPushMessageBlo::getIOSPushMsg()->size(), 1u);
    }
}

TEST_F(PushSchedule, AReminderFiresNextAfterNow) {
    const struct {
        int day, hour;
        const char* days;
        const char* fires;
    } cases[] = {
        {3, 19, "1,2,3,4,5,6,7", "03 20:00:00"},
        {3, 20, "1,2,3,4,5,6,7", "04 20:00:00"},
        {3, 19, "3", "03 20:00:00"},
        {3, 20, "3", "10 20:00:00"},
        {5, 12, "3", "10 20:00:00"},
        {7, 12, "1,7", "08 20:00:00, 07 20:00:00"},
    };
    for (const auto& c : cases) {
        SetNow(c.day, c.hour);
        EXPECT_EQ(FireTimes({.type = 1, .sTime = "200000", .sDay = c.days}), c.fires)
            << c.day << " " << c.hour;
    }
}

TEST_F(PushSchedule, ATimeOrDayOfTheWrongFormIsAnError) {
    const iOSNotification records[] = {
        {.type = 1, .sTime = "2000", .sDay = "1"},     {.type = 1, .sTime = "+20000", .sDay = "1"},
        {.type = 1, .sTime = "250000", .sDay = "1"},   {.type = 1, .sTime = "200000", .sDay = "8"},
        {.type = 1, .sTime = "200000", .sDay = "Mon"}, {.type = 2, .sTime = "200000"},
        {.type = 2, .sTime = "20240231000000"},
    };
    for (const iOSNotification& record : records) {
        EXPECT_THROW(record.kTime(), PushScheduleError) << record.sTime << " " << record.sDay;
    }

    SetTable("1|1|1|a|A|Mon|083000|-\n");
    EXPECT_EQ(DictSystemPushMessageBlo::getPushMsg(), "[]");
    EXPECT_TRUE(Logged("Android push message error: \"Mon\""));
    SetTable("1|too few columns\n");
    EXPECT_FALSE(DictSystemPushMessageBlo::getIOSPushMsg());
    EXPECT_TRUE(Logged("iOS push message error: "));
}

TEST_F(PushSchedule, EveryPackagedReminderHasAFireTime) {
    SetStamina(0);
    const std::vector<iOSNotification> schedule = *DictSystemPushMessageBlo::getIOSPushMsg();
    EXPECT_FALSE(schedule.empty());
    for (const iOSNotification& record : schedule) EXPECT_FALSE(record.kTime().empty()) << record.sTitle;
}

}  // namespace
}  // namespace lumaloo
