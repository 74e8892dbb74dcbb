/*
 * Covers the ways the game waits and tells the time: the level's event timeline, timers on
 * objects, routine runners, server time and the time fetched from a web page. The timeline is
 * advanced by hand, one `OrderedUpdate` at a time, and each event leaves a letter so that a string
 * shows what fired and in which order. The other tests let the world run or shift the device
 * clock. The page tests answer from a local peer, so no outside network is used.
 */
#include <limits>

#include "engine/core/clock.hpp"
#include "engine/files/settings.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/timing/network_time.hpp"
#include "foundation/timing/routine_runner.hpp"
#include "foundation/timing/server_time.hpp"
#include "foundation/timing/timeline.hpp"
#include "foundation/timing/timer.hpp"
#include "support/loopback_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

struct Timeline : WorldTest {
    // The timeline is a shared instance and accepts events only between `Init` and `Close`.
    Timeline() { timeline.Init(); }

    EventCallback Note(char mark) {
        return [this, mark] { fired += mark; };
    }
    /// What fires in one tick.
    std::string Tick(float seconds) {
        timeline.OrderedUpdate(seconds);
        // Empties the string, so each result belongs to one tick.
        return std::exchange(fired, "");
    }

    EventDelayManger& timeline = EventDelayManger::Instance();
    std::string fired;
};

TEST_F(Timeline, EventsFireByTimeThenByCreationAndNeverInTheTickThatMadeThem) {
    timeline.CreateEvent(Note('c'), 2);
    timeline.CreateEvent(Note('a'), 1);
    // The new event has no delay, yet it waits for the next tick; otherwise an event that
    // recreates itself could keep a tick from ending.
    timeline.CreateEvent([&] { timeline.CreateEvent(Note('d'), 0); }, 1);
    timeline.CreateEvent(Note('b'), 1);
    EXPECT_EQ(Tick(0.5f), "");
    // 5.5 s have passed, so all are due: `a` and `b` at 1 s in order of creation, then `c` at 2 s
    // although it was created first.
    EXPECT_EQ(Tick(5), "abc");
    EXPECT_EQ(Tick(0), "d");
    EXPECT_EQ(Tick(5), "");
}

TEST_F(Timeline, LoopsFireOnceATickAndACountedOneEnds) {
    // The second callback runs once, after the last of the two rounds.
    timeline.CreateEvent(Note('c'), Note('!'), 0, 0.1f, 2);
    const auto endless = timeline.CreateEvent(Note('e'), 0, 0.1f);
    // Half a second holds several intervals of 0.1 s, but a late tick does not make up for the
    // missed rounds.
    EXPECT_EQ(Tick(0.5f), "ce");
    EXPECT_EQ(Tick(0.5f), "c!e");
    EXPECT_EQ(Tick(0.5f), "e");
    timeline.Delete(endless);
    EXPECT_EQ(Tick(0.5f), "");
}

TEST_F(Timeline, APausedEventKeepsItsRemainingTime) {
    // Three seconds less one leave two. The ten paused seconds do not count, pausing twice changes
    // nothing, and 1.5 + 0.5 s then use up the rest.
    const auto event = timeline.CreateEvent(Note('a'), 3);
    Tick(1);
    timeline.Pause(event);
    EXPECT_EQ(Tick(10), "");
    timeline.Pause(event);
    EXPECT_EQ(timeline.GetEventRemainTime(event), 2);
    timeline.Continue(event);
    EXPECT_EQ(Tick(1.5f), "");
    EXPECT_EQ(Tick(0.5f), "a");
}

TEST_F(Timeline, AnEventCanBeDeletedAtAnyTimeAndGoesWithItsOwner) {
    Tracked piece;
    EventDelayManger::Handle first, second;
    // A handle that was never given an event may be deleted.
    timeline.Delete(first);
    // Deletes itself while running, and `second`, which is due in the same tick, before its turn
    // comes.
    first = timeline.CreateEvent([&] { timeline.Delete(first), timeline.Delete(second); }, 1);
    second = timeline.CreateEvent(Note('a'), 1);
    timeline.CreateEvent(piece, Note('b'), 1);
    // Ends `b`, whose owner is gone. An event made for the same object afterwards is valid and
    // fires.
    piece.ExpireRefs();
    timeline.CreateEvent(piece, Note('c'), 1);
    EXPECT_EQ(Tick(1), "c");
    timeline.Init();
    timeline.Delete(second);
    // The largest float stands for "no such event".
    EXPECT_EQ(timeline.GetEventRemainTime(second), std::numeric_limits<float>::max());
}

TEST_F(Timeline, ClosingEndsTheTickAndTheNextLevelStartsEmpty) {
    // The callback itself runs to its end after `Close`, but the next event due in this tick is
    // dropped.
    timeline.CreateEvent([&] { timeline.Close(), fired += 'x'; }, 0);
    timeline.CreateEvent(Note('a'), 0);
    EXPECT_EQ(Tick(1), "x");
    // Created while closed, so it is neither fired now nor kept for the next `Init`.
    timeline.CreateEvent(Note('b'), 0);
    EXPECT_EQ(Tick(1), "");
    timeline.Init();
    EXPECT_EQ(Tick(5), "");
}

using Timers = WorldTest;

TEST_F(Timers, ArmingATimerAgainReplacesItsPendingCall) {
    auto& timer = Root().CreateChild("egg").Add<TimeEventObject>();
    std::string calls;
    timer.SetOnTimeFinished([&](SceneObject&) { calls += "early"; }, 0.5f);
    timer.SetOnTimeFinished([&](SceneObject& object) { calls += object.name; }, 1);
    Pass(0.9);
    // The first call was due at 0.5 s, so silence at 0.9 s shows that it was replaced.
    EXPECT_EQ(calls, "");
    Pass(2);
    EXPECT_EQ(calls, "egg");
}

// Writes through the pointer one frame later, so the counter must outlive the routine.
Task<> CountNextFrame(int* count) {
    co_await NextFrame();
    ++*count;
}

TEST_F(Timers, ARunnerGoesWhenItsRoutineEndsOrIsStopped) {
    int count = 0;
    RunCoroutine::Run(CountNextFrame(&count));
    // Stopped before its next frame, so only the first runner raises the count.
    RunCoroutine::Stop(RunCoroutine::Run(CountNextFrame(&count)));
    Step(2);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Root().Child("CrtRunner").Components().empty());
    RunCoroutine::Run(CountNextFrame(&count));
    RunCoroutine::Release();
    Step(2);
    EXPECT_EQ(count, 1);
}

TEST_F(Timers, ServerTimeKeepsItsDistanceFromTheDevice) {
    // The server is set 90,000 ms ahead. Moving the device clock by 600 s moves both times, and
    // the 90 s between them remain.
    ServerTimerTool::CorrectTime(MkTools::GetTimeStampMill() + 90'000);
    Clock::Instance().SkipWallClock(600);
    EXPECT_EQ(ServerTimerTool::CurrentTime().SecondsSince(DateTime::Now()), 90);
    EXPECT_EQ(ServerTimerTool::Java2CSTime(MkTools::GetTimeStampMill()), DateTime::Now());
    EXPECT_THROW(ServerTimerTool::CorrectTime(INT64_MAX), std::out_of_range);
}

TEST_F(Timers, NetworkTimeIsThePagesOrElseTheFixedDate) {
    const auto timeAt = [](const std::string& address) {
        Settings::Instance().Override("network_time.address", address);
        bool ok = false;
        const DateTime time = TimeHelper::GetBeijingTime(ok);
        return time.Format(ok ? "yyyy-MM-dd HH:mm:ss" : "failed yyyy-MM-dd");
    };
    const std::string page =
        "t0=0;\r\nnyear=2026;\r\nnmonth=3;\r\nnday=2;\r\nnwday=1;\r\nnhrs=9;\r\nnmin=5;\r\nnsec=7;";
    // The temporary peer lives until the end of the full expression, so it is still answering
    // while `timeAt` asks.
    EXPECT_EQ(timeAt(LoopbackPeer(LoopbackPeer::Answer(200, page)).Url()), "2026-03-02 09:05:07");

    EXPECT_EQ(timeAt(""), "failed 2011-01-01");
    // A server error, a page without its last field, 30 February and an answer that is no HTTP
    // each count as a failure, never as a partly filled date.
    for (const std::string& answer :
         {LoopbackPeer::Answer(500, page), LoopbackPeer::Answer(200, page.substr(0, page.find("nsec"))),
          LoopbackPeer::Answer(200, "a=0;y=2026;m=2;d=30;w=1;h=0;m=0;s=0"), std::string("not HTTP")}) {
        EXPECT_EQ(timeAt(LoopbackPeer(answer).Url()), "failed 2011-01-01") << answer;
    }
}

}  // namespace
}  // namespace lumaloo
