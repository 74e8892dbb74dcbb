/*
 * Tests the timed behaviour of board effects and small movers on an otherwise bare stage, with
 * time driven by hand. Each test places objects, starts an effect or mover, lets seconds pass and
 * then looks at the stage and at what the callbacks counted. EventDelayManger must be stepped on
 * each frame, and the fixture ties it to the world's frame start for that purpose. EffectManager
 * needs its cache built from the tables before Copy can hand out effects by id.
 */
#include "foundation/effects/destroy_particle.hpp"
#include "foundation/effects/draw_region_controller.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/effects/effect_particle.hpp"
#include "foundation/effects/item_lerp_move.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/timing/timeline.hpp"
#include "support/world_test.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

class EffectsTest : public WorldTest {
public:
    // Init has to run before the first frame, since the frame handler steps the same singleton. It
    // gets the fixed kFrameSeconds, so Pass alone decides how much delay time goes by.
    EffectsTest() {
        EventDelayManger::Instance().Init();
        World::Current().onFrameStart.Connect(
            [] { EventDelayManger::Instance().OrderedUpdate(kFrameSeconds); });
    }

    SceneObject& Place(std::string name, Vec2 position) {
        SceneObject& object = stage.CreateChild(std::move(name));
        object.position = position;
        return object;
    }

    SceneObject& stage = Root().CreateChild("Stage");
    EffectManager& effects = EffectManager::Instance();
};

TEST_F(EffectsTest, ARowsTimesCountFromPlay) {
    assetFolder.Write("Table/particleAnimation.txt", "1\tblast\t0.3\t0.5\t1.2\n");
    effects.CreateEffectCache();
    EXPECT_EQ(effects.Copy(2), nullptr);

    SceneObject& piece = Place("Piece", {40, 50});
    int ends = 0;
    Effect effect = effects.Copy(1);
    effect->EffectEnd = [&](EffectBase&, SceneObject* target, float) { ends += target == &piece; };
    ASSERT_TRUE(effect->PlayAt(piece));
    effect = nullptr;  // It plays out without its user.

    // The row's times 0.3, 0.5 and 1.2 are show, end and removal. The steps add up to 0.25, 0.45,
    // 0.55, 1.15 and 1.25 seconds: hidden, shown, ended but still shown, the same, gone. Each time
    // is thus counted from PlayAt and not from the moment before it.
    const struct {
        double passSeconds;
        bool shown;
        int ends;
    } moments[] = {{0.25, false, 0}, {0.2, true, 0}, {0.1, true, 1}, {0.6, true, 1}, {0.1, false, 1}};
    for (const auto& moment : moments) {
        Pass(moment.passSeconds);
        EXPECT_EQ(stage.Find("blast") != nullptr, moment.shown);
        EXPECT_EQ(ends, moment.ends);
    }
}

TEST_F(EffectsTest, ATravellingEffectPointsAtItsEndAndArrivesOnTime) {
    effects.CreateEffectCache();
    const Effect spark = effects.Copy(EffectManager::kFlyEffectId);
    SceneObject& end = Place("End", {300, 10});
    spark->PlayBetween(Place("Start", {0, 10}), end, end);
    // One frame more than the duration, so that the last step has surely run.
    Pass(spark->durationTime + kFrameSeconds);

    // Start and end share y = 10, so the flight is purely along +x, which corresponds to a
    // rotation of -90.
    EXPECT_FLOAT_EQ(stage.Child("flying_spark").rotation, -90);
    EXPECT_EQ(stage.Child("flying_spark").position, end.position);
}

TEST_F(EffectsTest, AnEffectWithoutATemplateEndsAtOnce) {
    const auto effect = std::make_shared<EffectParticle>(nullptr, "nothing");
    effect->LoadResource();
    // Starts at -1 so that the 0 expected below proves that the callback ran.
    float seconds = -1;
    effect->EffectEnd = [&](EffectBase&, SceneObject*, float played) { seconds = played; };

    EXPECT_FALSE(effect->PlayAt(Place("Piece", {0, 0})));
    EXPECT_EQ(seconds, 0);
    EXPECT_TRUE(Logged("Can't play effect! nothing"));
}

TEST_F(EffectsTest, EveryEffectThatTheTablesNameCanBePlayed) {
    effects.CreateEffectCache();
    Await(effects.LoadResources());
    EXPECT_TRUE(effects.LoadResouceCompleted());

    SceneObject& piece = Place("Piece", {0, 0});
    const auto playAll = [&](const auto& table) {
        for (const auto& [id, row] : table) {
            for (const int effectId : {row.GetParticlebyIndex(0), row.GetParticlebyIndex(1),
                                       row.GetParticlebyIndex(2), row.ProduceParticle()}) {
                const Effect effect = effects.Copy(effectId);
                // An id of -1 means that the row names no effect; other ids must give an effect
                // that plays.
                EXPECT_TRUE(effectId == -1 || (effect && effect->PlayAt(piece))) << "row " << id;
            }
        }
    };
    playAll(TableManager::GetElement());
    playAll(TableManager::GetSquare());
    effects.ClearPlaying();
    // The piece alone is left, so clearing also takes down effects that are still playing.
    EXPECT_EQ(stage.ChildCount(), 1u);
}

TEST_F(EffectsTest, TheSpiralPullEndsOnItsTargetOnceFromAnyDistance) {
    SceneObject& wild = Place("Wild", {20, 30});
    // The distances are 0, 78 and about 882, so the pull may not depend on a distance that is
    // above zero or short. Counting arrivals instead of setting a flag would catch a second finish
    // within the 3 seconds.
    for (const Vec2 start : {Vec2(20, 30), Vec2(98, 30), Vec2(-604, -594)}) {
        SceneObject& piece = Place("Piece", start);
        auto& pull = piece.Add<ItemLerpMove>();
        int arrivals = 0;
        pull.onFinish = [&] { ++arrivals; };
        pull.MoveToTarget(wild);
        Pass(3);

        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(piece.position, wild.position);
        EXPECT_EQ(piece.rotation, 0);
    }
}

TEST_F(EffectsTest, ARevealUncoversFromTheTopAndIsWholeWhenCutShort) {
    SceneObject& piece = Place("Piece", {0, 0});
    // A reference, so the later checks read the region as it is at that moment.
    const Rect& shown = piece.Add<Sprite>().drawRegion;
    auto& reveal = piece.Add<UIDrawRegionController>();
    reveal.duration = 1;
    int always = 0, once = 0;
    reveal.AddOnFinished(piece, [&] { ++always; });
    // The last argument makes the callback leave after its first call; hence 2 calls for the plain
    // one and 1 for this one after two rounds.
    reveal.AddOnFinished(piece, [&] { ++once; }, true);
    for (int round = 0; round < 2; ++round) {
        reveal.Play();
        Pass(0.25);
        // A quarter of the way through, the region starts at 0.75: its lower bound falls from 1 to
        // 0 and uncovers the top quarter first. The tolerance allows for whole frames.
        EXPECT_NEAR(shown.min.y, 0.75, 0.03);
        Pass(1);
    }
    EXPECT_EQ(always, 2);
    EXPECT_EQ(once, 1);

    // Switching the object off in mid-play must not leave it partly drawn, so the region returns
    // to the full unit square.
    reveal.Play();
    piece.SetActive(false);
    EXPECT_EQ(shown, (Rect{{0, 0}, {1, 1}}));
}

TEST_F(EffectsTest, AShortLivedObjectReportsItsHitAndThenItsEnd) {
    std::string heard;
    // The two times are in milliseconds: at 0.2 s only the hit at 100 has passed, and at 0.4 s the
    // end at 300 has too, which also removes the object.
    auto& life = DestroyParticle::AddComponent(Place("Spark", {0, 0}), 100, 300);
    life.skillOnhitDelegate = [&](SceneObject&) { heard += "hit "; };
    life.particleCompleteDelegate = [&](SceneObject&) { heard += "end"; };
    Pass(0.2);
    EXPECT_EQ(heard, "hit ");
    Pass(0.2);
    EXPECT_EQ(heard, "hit end");
    EXPECT_EQ(stage.ChildCount(), 0u);
}

}  // namespace
}  // namespace lumaloo
