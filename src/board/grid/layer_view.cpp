/*
 * Shows one square's sprite on a cell and moves it. A view comes from the pool in `Load` and lies
 * under its cell, so {0, 0} is its place of rest. Hops and leaps are tweens that leave the view in
 * use, whereas `FallAway` starts a routine that releases the view itself, so its caller is then
 * done with it.
 */
#include "board/grid/layer_view.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/grid/pooled.hpp"
#include "board/grid/square_view.hpp"
#include "engine/animation/animation.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/effects/tween_handler.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

/// Units a second for each unit of the push that a removed layer gets.
constexpr float kSpeedPerPush = 5;
constexpr Vec2 kGravity{0, -2600};

Vec2 RandomPush() {
    RandomSequence& random = CosmeticRandom::Instance();
    // The square root spreads the points evenly over the circle instead of crowding them at its
    // centre. Only x is used, so a layer drifts to either side but is always pushed upward.
    const Vec2 inCircle = Direction(random.Range(0.0f, 360.0f)) * std::sqrt(random.Value());
    return {inCircle.x * static_cast<float>(random.Range(30, 40)), random.Range(100, 150)};
}

}  // namespace

LayerView& LayerView::Load(int squareId, SceneObject& cell) {
    LayerView& layer = TakePooled<LayerView>(cell);
    layer.squareId_ = squareId;
    layer.Object().name = std::to_string(squareId);
    layer.Show(Required(TableManager::GetSquareByID(squareId)).SpriteName(), UISquareView::SQUARE_WIDTH);
    return layer;
}

void LayerView::Release() {
    ReturnPooled(*this);
}

void LayerView::Show(std::string_view spriteName, float side, Color color) {
    sprite_->SetSprite(spriteName);
    SceneObject& body = sprite_->Object();
    // A pooled sprite may still have the transform, size and tint of its last use, so each call
    // sets all three.
    body.ResetTransform();
    body.size = Vec2(side);
    body.tint = color;
}

void LayerView::ArriveFrom(const SceneObject& cell) {
    // Both positions are in the cell space, and their difference is the other cell as seen from
    // this one: 180 less 100 starts the hop 80 to the right. The view must already lie under its
    // new cell.
    const Vec2 from = cell.position - Object().Parent()->position;
    TweenHandler::PlayToPos(Object(), from, {0, 0}, EliminateLogic::Instance().moveinDeltaTime, false);
    animation_->Play("ItemMove");
}

void LayerView::LeapAt(const SceneObject& cell) {
    const Vec2 to = cell.position - Object().Parent()->position;
    // The view stays at the target after the leap, for nothing here brings it back.
    TweenHandler::PlayToPos(Object(), {0, 0}, to, EliminateLogic::Instance().moveinDeltaTime, false);
}

void LayerView::FallAway() {
    Object().depth = UISquareView::fly_depth - 1;
    animation_->Play("BrickRotate");
    StartRoutine(Tumble(RandomPush() * kSpeedPerPush));
}

Task<> LayerView::Tumble(Vec2 velocity) {
    const Clock& clock = Clock::Instance();
    const double end = clock.GameSeconds() + EliminateLogic::Instance().dropedSquareDeltaTime;
    // Time ends the fall, not the distance covered. The layer goes back to the pool only after its
    // last move.
    while (clock.GameSeconds() < end) {
        co_await NextFrame();
        velocity += kGravity * clock.DeltaSeconds();
        Object().position += velocity * clock.DeltaSeconds();
    }
    Release();
}

void LayerView::Bind(Binder& bind) {
    bind.Field("sprite", sprite_);
    bind.Field("animation", animation_);
}

}  // namespace lumaloo
