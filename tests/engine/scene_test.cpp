/*
 * Checks when component hooks, coroutines, timers and layout take effect in a running world. Most
 * tests act on one recorder whose hooks and tasks append words to a shared trace, then move the
 * world by frames or seconds and compare the whole trace. Taking the trace also empties it, so
 * each comparison covers just what happened since the last one. The parent starts inactive, so no
 * hook has run until a test shows it.
 */
#include "engine/core/clock.hpp"
#include "engine/routines/wait.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

class Recorder : public Component {
public:
    explicit Recorder(std::string* trace) : trace_(*trace) {}

    Task<> Note(double afterSeconds, std::string what) {
        co_await Seconds(afterSeconds);
        trace_ += what;
    }

    Task<> DestroyOwnObject() {
        co_await NextFrame();
        // The object is disabled at once, but the coroutine runs on to its next await and is not
        // resumed after that. The trace therefore reads "disable went-on destroy".
        Object().Destroy();
        trace_ += "went-on ";
        co_await NextFrame();
        trace_ += "never ";
    }

private:
    void OnCreate() override { trace_ += "create "; }
    void OnEnable() override { trace_ += "enable "; }
    void OnFirstFrame() override { trace_ += "first "; }
    void OnDisable() override { trace_ += "disable "; }
    void OnDestroy() override { trace_ += "destroy "; }

    std::string& trace_;
};

class SceneTest : public WorldTest {
public:
    // The hooks write to trace, a member that is destroyed before the base class is. The world
    // must therefore end here, while the string still exists.
    ~SceneTest() override { ShutDown(); }

    std::string Take() { return std::exchange(trace, ""); }

    std::string trace;
    // The initialiser of recorder uses parent, so parent has to stay declared before it.
    SceneObject& parent = Root().CreateChild("Parent", false);
    Recorder& recorder = parent.CreateChild("Child").Add<Recorder>(&trace);
};

TEST_F(SceneTest, HooksFollowVisibilityAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Recorder> handle = recorder;
    EXPECT_EQ(Take(), "");
    parent.SetActive(true);
    Step(2);
    EXPECT_EQ(Take(), "create enable first ");

    parent.SetActive(false);
    parent.SetActive(true);
    parent.Destroy();
    // Destroying disables at once, while the destroy hook and the emptying of references wait for
    // the end of the frame. That is why the handle still holds before the step.
    EXPECT_EQ(Take(), "disable enable disable ");
    EXPECT_TRUE(handle);
    Step();
    EXPECT_EQ(Take(), "destroy ");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Live(), MissingError);
}

TEST_F(SceneTest, HidingStopsRoutinesButNotTasksOrDelayedCalls) {
    parent.SetActive(true);
    recorder.StartRoutine(recorder.Note(1, "routine "));
    recorder.StartTask(recorder.Note(1, "task "));
    recorder.Invoke(1, [&] { trace += "call "; });
    // This note is due after 3 seconds, but its object is destroyed after 2, so it leaves no word
    // in the trace.
    recorder.StartTask(recorder.Note(3, "orphan "));
    parent.SetActive(false);
    Take();
    Pass(2);
    parent.Destroy();
    Pass(2);
    EXPECT_EQ(Take(), "task call destroy ");
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwnObject) {
    parent.SetActive(true);
    recorder.StartRoutine(recorder.DestroyOwnObject());
    Step(3);
    EXPECT_EQ(Take(), "create enable first disable went-on destroy ");
}

TEST_F(SceneTest, GameTimeStopsWithTheTimeScaleAndRepeatsDoNotDrift) {
    int calls = 0;
    recorder.InvokeRepeating(0.25, 0.11, [&] { ++calls; });
    Clock::Instance().timeScale = 0;
    Pass(5);
    EXPECT_EQ(calls, 0);
    Clock::Instance().timeScale = 1;
    // The first call comes at 0.25 and the 100th at 0.25 + 99 * 0.11 = 11.14; the next would be
    // due at 11.25. Measuring each interval from the frame that ran the last call would lose some
    // of them.
    Pass(11.2);
    EXPECT_EQ(calls, 100);
}

Task<int> FailLater() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
}

TEST_F(SceneTest, AnErrorReachesTheAwaitingTaskOrElseEndsOnlyItsRoutine) {
    EXPECT_EQ(ErrorOf([&] { Await(FailLater()); }), "on purpose");
    Spawn(FailLater());
    Spawn(recorder.Note(0.1, "survivor"));
    Pass(1);
    EXPECT_EQ(Take(), "survivor");
    // The awaited failure went to its caller, so just the spawned one, which nobody awaits, counts
    // as a fault.
    expectedFaults = 1;
}

TEST_F(SceneTest, AnchorsStretchesAndFitsFollowTheParentsRectangle) {
    parent.size = {400, 200};
    SceneObject& frame = parent.CreateChild("Frame");
    SceneObject& corner = frame.CreateChild("Corner");
    corner.layout.anchor = {1, 1};
    corner.position = {-10, -20};
    // The parent's top right corner lies at (200, 100), and the offset (-10, -20) leads to (190,
    // 80).
    EXPECT_EQ(corner.WorldPosition(), Vec2(190, 80));
    corner.SetWorldPosition({0, 0});
    EXPECT_EQ(corner.position, Vec2(-200, -100));

    frame.layout = {.margins = {100, 0, 0, 0}, .stretchX = true, .stretchY = true};
    EXPECT_EQ(frame.WorldBounds(), (Rect{{-100, -100}, {200, 100}}));
    frame.size = {400, 400};
    frame.layout = {.fit = true};
    // A 400 by 400 square fitted into 400 by 200 shrinks to 200 by 200 and stays centred.
    EXPECT_EQ(frame.WorldBounds(), (Rect{{-100, -100}, {100, 100}}));
}

}  // namespace
}  // namespace lumaloo
