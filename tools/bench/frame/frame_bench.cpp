// The engine's own cost of a frame of 1,000 sprites and 50 labels: update and draw list, without the device.

#include <benchmark/benchmark.h>

#include "bench/figures.hpp"
#include "bench/runs.hpp"
#include "engine/draw/scene_view.hpp"
#include "engine/scene/scene.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

// Fifty cards of twenty sprites and one label make the 1,000 sprites and 50 labels that main names
// in its figures, so a change here must reach those texts.
constexpr int kCards = 50;
constexpr int kCardsAcross = 5;
constexpr int kSpritesPerCard = 20;

/// Cards of overlapping sprites under a label, so that the tree goes back and forth between textures.
void BuildScreen(bool moving) {
    for (int card = 0; card < kCards; ++card) {
        const int row = card / kCardsAcross;
        SceneObject& object = Scene::Instance().Root().CreateChild("Card");
        // Centres the grid on the origin: columns run from x -300 to 300, rows from y -585 to 585.
        // Card 7, in column 2 of row 1, lands at (0, -455).
        object.position = Vec2(card % kCardsAcross, row) * Vec2(150, 130) - Vec2(300, 585);
        for (int i = 0; i < kSpritesPerCard; ++i) {
            SceneObject& icon = object.CreateChild("Icon");
            icon.size = {48, 48};
            icon.Add<Sprite>().SetSprite(i % 2 ? "baoshi" : "jinbi");
            if (!moving) continue;
            auto& tween = icon.Add<TweenPosition>();
            tween.wrap = Wrap::PingPong;
            tween.Begin({0, 0}, Direction(i * 360.0f / kSpritesPerCard) * 40.0f, 1);
        }
        auto& label = object.CreateChild("Label").Add<Label>();
        label.style.outline = 3;
        label.SetText("第" + std::to_string(card) + "关");
    }
}

void Frame(benchmark::State& state, bool moving) {
    World world;
    BuildScreen(moving);
    SceneView view;
    DrawList shown, next;
    const auto frame = [&] {
        world.Step(1.0f / 60);
        view.Refresh();
        view.Draw(next);
        // Compared before the swap, which makes the new list the one that the next frame is held
        // against.
        const bool changed = !next.SamePictureAs(shown);
        std::swap(shown, next);
        return changed;
    };
    // The first frames draw the glyphs into their atlas.
    frame();
    frame();

    double redrawn = 0;
    for ([[maybe_unused]] const auto iteration : state) redrawn += frame();
    state.counters["draw calls"] = static_cast<double>(shown.Batches().size());
    state.counters["quads"] = static_cast<double>(shown.QuadCount());
    // kAvgIterations divides the sum by the iterations: 3 changed frames in 300 give 0.01.
    state.counters["share redrawn"] = {redrawn, benchmark::Counter::kAvgIterations};
}

// The text after the function becomes part of the run's name, and main looks the results up by
// exactly that name.
BENCHMARK_CAPTURE(Frame, every sprite moving, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, at rest, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumaloo

int main(int argc, char** argv) {
    using namespace lumaloo::bench;
    KeptRuns runs;
    RunBenchmarks(argc, argv, runs);
    const std::string moving = "Frame/every sprite moving", resting = "Frame/at rest";
    // The lookups throw for a run that a filter left out, so they stay inside the lambda, where
    // JudgeFigures turns that into status 2.
    return JudgeFigures([&] {
        bool passed = AtMost("frame of 1,000 sprites and 50 labels, all moving",
                             runs.MillisecondsEach(moving), 0.3, "ms", 3);
        passed &= AtMost("its draw calls", runs.Counter(moving, "draw calls"), 10, "calls", 0);
        const double redrawn = runs.Counter(resting, "share redrawn");
        // The exact share is judged, not the rounded text: one redrawn frame in 1,000 prints as 0%
        // and still fails.
        passed &= Figure("the same screen at rest, frames redrawn", fmt::format("{:.0f}%", 100 * redrawn),
                         "none", redrawn == 0);
        return passed;
    });
}
