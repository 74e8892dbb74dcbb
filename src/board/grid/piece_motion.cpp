// How a piece gets from cell to cell.

#include <fmt/core.h>

#include "board/cycle/eliminate_logic.hpp"
#include "board/grid/map.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/effects/draw_region_controller.hpp"
#include "foundation/effects/item_lerp_move.hpp"
#include "foundation/effects/tween_handler.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

/// Frame times are rounded. Without slack, a falling piece could stand still for a frame at every cell.
constexpr float kSlackSeconds = 0.001f;

}  // namespace

// The old cell lets go first, and the name and depth come last because they read the new cell. A
// piece that the new cell held before is not told; its staySquare still points here until it is
// linked elsewhere.
void UIEliminateItemView::Link(UISquareView& square) {
    Unlink();
    staySquare = square;
    square.item = this;
    Rename();
    UpdateEleDepth();
}

void UIEliminateItemView::Unlink() {
    // Half-way through a swap, the cell already holds the other piece.
    if (staySquare && staySquare->item == this) staySquare->item = nullptr;
    staySquare = nullptr;
}

void UIEliminateItemView::Glide(Vec2 to, float seconds) {
    TweenHandler::PlayToPos(Object(), Object().position, to, seconds, false);
}

// A piece has one end timer. Without the delete, the timer of an earlier motion would set Idle in
// the middle of this one. A motion of 0.2 seconds counts as over after 0.199.
void UIEliminateItemView::BeginMotion(UIEliminateItemState motion, float seconds) {
    state = motion;
    EventDelayManger& timeline = EventDelayManger::Instance();
    timeline.Delete(motionEnd_);
    motionEnd_ =
        timeline.CreateEvent(*this, [this] { state = UIEliminateItemState::Idle; }, seconds - kSlackSeconds);
}

void UIEliminateItemView::MoveIn(UISquareView& square) {
    const float seconds = EliminateLogic::Instance().moveinDeltaTime;
    BeginMotion(UIEliminateItemState::Move, seconds);
    Link(square);
    Glide(square.SquarePosition(), seconds);
    SoundEffect::Instance().PlaySound(SoundEffect::move);
    MoveAnimation();
}

void UIEliminateItemView::DropIn(UISquareView& square, float seconds) {
    BeginMotion(UIEliminateItemState::Drop, seconds);
    Link(square);
    Glide(square.SquarePosition(), seconds);
}

// The piece already stands in its cell, so there is no link or glide. The Drop state keeps AtRest
// false while the sprite is uncovered.
void UIEliminateItemView::SimulateDropIn(float seconds) {
    BeginMotion(UIEliminateItemState::Drop, seconds);
    UIDrawRegionController& reveal = sprite->Object().GetOrAdd<UIDrawRegionController>();
    reveal.duration = seconds;
    reveal.showType = ShowType::TopToBottom;
    reveal.Play();
}

// The name and the glide need the square, so they come before Unlink, which frees the cell at
// once. From row 0 the name says row -1.
void UIEliminateItemView::DropLastDownSquare(float seconds) {
    const UISquareView& square = *staySquare;
    state = UIEliminateItemState::Drop;
    Object().name = fmt::format("Item row{0},col{1}", square.Place().row - 1, square.Place().col);
    Glide(square.DownSquarePosition(), seconds);
    Unlink();
    Map::Instance().NoteDeparture(*this);

    EventDelayManger& timeline = EventDelayManger::Instance();
    timeline.Delete(motionEnd_);
    // The piece goes from Drop to None without an Idle in between. The sound, effects and awards
    // need its row and position, so they precede its return to the pool.
    const auto leave = [this] {
        SoundEffect::Instance().PlaySound(row_->EliminateSound());
        for (const Effect& effect : itemObject.particles) effect->PlayAt(Object());
        FireElimilateData();
        DestroyObj();
    };
    motionEnd_ = timeline.CreateEvent(*this, leave, seconds - kSlackSeconds);
}

void UIEliminateItemView::MoveToTarget(SceneObject& target) {
    state = UIEliminateItemState::FlyToTarget;
    // The flight reports its own end through onFinish; a timer left from an earlier motion would
    // set Idle too soon.
    EventDelayManger::Instance().Delete(motionEnd_);
    ItemLerpMove& flight = Object().GetOrAdd<ItemLerpMove>();
    flight.onFinish = [this] { state = UIEliminateItemState::Idle; };
    flight.MoveToTarget(target);
}

void UIEliminateItemView::SwapItem(UIEliminateItemView& neighbor, OnSwapCallback callback) {
    // The board runs it, because what the callback sets off may well remove this piece.
    Map::Instance().StartRoutine(Swap(neighbor, std::move(callback)));
}

// Say A is in cell 1 and B in cell 2. Cell 2 is saved first, since B's move changes B's
// staySquare. B then enters cell 1 over A, and when A enters cell 2, Unlink sees B in cell 1 and
// leaves it there.
Task<> UIEliminateItemView::Swap(Ref<UIEliminateItemView> neighbor, OnSwapCallback callback) {
    targetSquare = neighbor->staySquare;
    neighbor->MoveIn(*staySquare);
    MoveIn(*targetSquare);
    co_await Until([this] { return AtRest(); });
    if (callback) callback();
}

}  // namespace lumaloo
