/*
 * Turns drags, the wheel and calls into one number, travel_, and moves the content by writing the
 * object's contentOffset from it. Drag changes travel_ directly, while TravelTo sets a clamped
 * target; OnFrame then coasts or glides to rest in real time. The range is measured afresh from
 * the active children, so content may grow or shrink without notice. Show must follow a change of
 * travel_, or the content stays where it was.
 */
#include "ui/layout/scroll_view.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

constexpr float kUnitsPerNotch = 160;
/// Rates a second at which speed dies away, a glide closes in, and a drag's speed is followed.
constexpr float kFriction = 3;
constexpr float kGlideRate = 12;
constexpr float kDragFollowRate = 25;
constexpr float kRestingSpeed = 12;
constexpr float kPullPastEnd = 0.35f;

/// What the active children cover, in the parent's space. Plain groups are looked into.
std::optional<Rect> ContentBounds(const SceneObject& parent, const Rect& parentRect) {
    std::optional<Rect> all;
    for (const SceneObject* child : parent.Children()) {
        if (!child->Active()) continue;
        const SceneObject::Placement placement = child->Place(parentRect);
        std::optional<Rect> own = placement.rect;
        if (auto* drawable = child->TryGet<Drawable>()) {
            own = drawable->Bounds(placement.rect);
        } else if (child->size == Vec2(0, 0)) {
            // A group without size is as large as its children; an empty one yields nothing and is
            // skipped.
            own = ContentBounds(*child, placement.rect);
        }
        if (!own) continue;
        const Rect bounds = placement.transform.Bounds(*own);
        all = all ? all->Including(bounds) : bounds;
    }
    return all;
}

/// The share of a gap that closes in some time, at a rate.
float Closing(float rate, float seconds) {
    // The gap left over is the same however the time is cut into frames. At rate 12, a sixtieth of
    // a second closes 1 - exp(-0.2), about 18%.
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Bind(Binder& bind) {
    EventListener::Bind(bind);
    bind.Value("horizontal", horizontal);
    bind.Value("elastic", elastic);
    bind.Value("padding", padding);
    bind.Event("onScroll", onScroll);
}

void ScrollView::Present(Presence& presence) {
    EventListener::Present(presence);
    presence.layer = presence.clips = true;
}

float ScrollView::Value() const {
    const float length = MeasureRange().length;
    // Content that fits has length 0 and reports 0; the clamp hides an elastic pull past an end.
    return length > 0 ? Clamp01(travel_ / length) : 0;
}

void ScrollView::SetValue(float value, Motion motion) {
    TravelTo(value * MeasureRange().length, motion);
}

void ScrollView::CentreOn(const SceneObject& target, Motion motion) {
    // Brings contentOffset in line with travel_ first, since the target's position is read through
    // it.
    Show(MeasureRange());
    const Vec2 toMiddle = Object().LocalRect().Centre() - Object().ToLocal(target.WorldPosition());
    TravelTo(travel_ + Forward() * toMiddle[Axis()], motion);
}

void ScrollView::Press(bool down) {
    if (down) TravelTo(travel_, Motion::AtOnce);
    EventListener::Press(down);
}

void ScrollView::Drag(Vec2 delta) {
    const Range range = MeasureRange();
    float step = Forward() * Object().PlaceInWorld().transform.Inverse().Vector(delta)[Axis()];
    if (travel_ + step < 0 || travel_ + step > range.length) {
        // With length 100, travel 95 and a step of 20, an elastic view moves 20 * 0.35 = 7, and a
        // rigid one the 5 that are left.
        step = elastic ? step * kPullPastEnd : std::clamp(travel_ + step, 0.0f, range.length) - travel_;
    }
    dragging_ = true;
    glideTarget_.reset();
    travel_ += step;
    draggedThisFrame_ += step;
    Show(range);
    EventListener::Drag(delta);
}

void ScrollView::EndDrag() {
    dragging_ = false;
    EventListener::EndDrag();
}

bool ScrollView::Wheel(float notches) {
    // Counts from a running glide's target, so quick notches add up: two of -1 from 0 aim at 320,
    // if the content is that long.
    TravelTo(glideTarget_.value_or(travel_) - notches * kUnitsPerNotch, Motion::Glide);
    return true;
}

void ScrollView::OnFirstFrame() {
    Show(MeasureRange());
}

void ScrollView::OnFrame(float /*deltaSeconds*/) {
    const float seconds = Clock::Instance().RealDeltaSeconds();
    if (seconds <= 0) return;
    const Range range = MeasureRange();
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (dragging_) {
        // A finger held still adds 0 here, so the speed dies down before the release.
        velocity_ = Lerp(velocity_, dragged / seconds, Closing(kDragFollowRate, seconds));
    } else {
        Coast(seconds, range.length);
    }
    Show(range);
}

void ScrollView::OnDisable() {
    // A running glide is finished at once, so the view stands at its target when it is enabled
    // again.
    travel_ = glideTarget_.value_or(travel_);
    glideTarget_.reset();
    velocity_ = 0;
    dragging_ = false;
}

void ScrollView::Coast(float seconds, float length) {
    travel_ += velocity_ * seconds;
    velocity_ *= 1 - Closing(kFriction, seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;

    const float within = std::clamp(travel_, 0.0f, length);
    if (within != travel_) {
        velocity_ = 0;
        if (!elastic) travel_ = within;
        if (!glideTarget_) glideTarget_ = within;
    }
    if (!glideTarget_) return;
    travel_ = Lerp(travel_, *glideTarget_, Closing(kGlideRate, seconds));
    // The glide alone would approach for ever; within half a unit it lands and clears the target,
    // which lets Moving() turn false.
    if (std::abs(*glideTarget_ - travel_) < 0.5f) travel_ = *std::exchange(glideTarget_, std::nullopt);
}

void ScrollView::TravelTo(float travel, Motion motion) {
    const Range range = MeasureRange();
    velocity_ = 0;
    glideTarget_ = std::clamp(travel, 0.0f, range.length);
    if (motion == Motion::AtOnce) travel_ = *std::exchange(glideTarget_, std::nullopt);
    Show(range);
}

ScrollView::Range ScrollView::MeasureRange() const {
    const Rect view = Object().LocalRect();
    const std::optional<Rect> moved = ContentBounds(Object(), view);
    if (!moved) return {0, 0};
    // Rounded, so that measuring through the current offset gives the same answer at every offset.
    const float offset = Object().contentOffset[Axis()];
    const float low = std::round(moved->min[Axis()] - offset) - padding;
    const float high = std::round(moved->max[Axis()] - offset) + padding;
    // Vertical example: a view from -200 to 200, content from -500 to 200 and padding 10 make high
    // 210 and low -510, so beginOffset is -10 and length is 720 - 400 = 320.
    return {horizontal ? view.min.x - low : view.max.y - high,
            std::max(0.0f, high - low - view.Size()[Axis()])};
}

void ScrollView::Show(const Range& range) {
    const float offset = range.beginOffset + Forward() * travel_;
    if (std::exchange(Object().contentOffset[Axis()], offset) != offset) onScroll.Emit();
}

}  // namespace lumaloo
