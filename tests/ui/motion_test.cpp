/*
 * Steps simulated time through tweens and clips and checks positions and scales on the way, then
 * samples a curve on its own without a world.
 */
#include "engine/animation/animation.hpp"
#include "engine/core/clock.hpp"
#include "support/ui_test.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

using MotionTest = UiTest;

TEST_F(MotionTest, ATweenWaitsPlaysTurnsBackAndObeysTheTimeScale) {
    SceneObject& object = Make(R"(<object><TweenPosition to="60 0" delay="0.5" enabled="false"/></object>)");
    auto& tween = object.Get<TweenPosition>();
    int finishes = 0;
    tween.onFinished.Connect([&] { ++finishes; });

    tween.PlayForward();
    Pass(1);
    // Half of the second goes to the delay, and the other half covers half the way to 60.
    EXPECT_NEAR(object.position.x, 30, 0.01f);
    Clock::Instance().timeScale = 0;
    // Nothing may move here. Otherwise the tween would reach 60, and the quarter second in reverse
    // would end at 45 instead of 15.
    Pass(1);
    Clock::Instance().timeScale = 1;
    tween.PlayReverse();
    Pass(0.25);
    EXPECT_NEAR(object.position.x, 15, 0.01f);
    Pass(0.25);
    EXPECT_EQ(object.position.x, 0);
    // The forward run was turned back before its end, so only the return to the start counts.
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween.Playing());
}

TEST_F(MotionTest, AClipThatIsCutShortPutsBackWhatItChanged) {
    assetFolder.Write(
        "Clips/Grow.xml",
        R"(<clip duration="1"><track target="Body" property="scale" keys="0: 1; 1: 3 2"/></clip>)");
    SceneObject& object = Make(R"(<object><Animation play="Grow"/><object name="Body"/></object>)");
    Pass(0.5);
    EXPECT_NEAR(object.Child("Body").scale.x, 2, 0.1f);
    object.SetActive(false);
    EXPECT_EQ(object.Child("Body").scale, Vec2(1, 1));
    object.SetActive(true);
    // Activating the object plays the clip again; once it has run to its end, the last key's value
    // stays.
    Pass(2);
    EXPECT_EQ(object.Child("Body").scale, Vec2(3, 2));
}

TEST(Curve, NeverOvershootsItsKeys) {
    // A steep rise to 0.95 followed by a slow climb to 1 is where a smooth curve tends to swing
    // past its keys.
    const Curve curve = Curve::Parse("0: 0; 0.1: 0.95; 0.9: 1; 1: 0");
    for (int step = 0; step <= 100; ++step) {
        EXPECT_GE(curve(step / 100.0f), 0);
        EXPECT_LE(curve(step / 100.0f), 1);
    }
}

}  // namespace
}  // namespace lumaloo
