#pragma once

#include <optional>

#include "ui/input/event_listener.hpp"

namespace lumaloo {

/// Shows its children through its rectangle and moves them along one axis, by drag with inertia and by
/// the wheel. It starts at the beginning of its content: the top, or the left.
class ScrollView : public EventListener {
public:
    enum class Motion { AtOnce, Glide };

    /// 0 is the beginning of the content and 1 its end.
    float Value() const;
    void SetValue(float value, Motion motion = Motion::AtOnce);
    void ResetPosition() { SetValue(0); }
    /// Brings a descendant as near to the middle as the content allows.
    void CentreOn(const SceneObject& target, Motion motion = Motion::AtOnce);
    bool Moving() const { return dragging_ || velocity_ != 0 || glideTarget_.has_value(); }

    void Bind(Binder& bind) override;
    void Present(Presence& presence) override;
    bool TakesDrags() const override { return true; }
    void Press(bool down) override;
    void Drag(Vec2 delta) override;
    void EndDrag() override;
    bool Wheel(float notches) override;

    bool horizontal = false;
    /// Lets a drag pull the content a little past its ends.
    bool elastic = true;
    /// Free space before and after the content.
    float padding = 0;
    Signal<> onScroll;

private:
    void OnFirstFrame() override;
    void OnFrame(float deltaSeconds) override;
    void OnDisable() override;

    // A travel is how far the content has moved from its beginning, from 0 to the length of the range.
    struct Range {
        float beginOffset;
        float length;
    };

    Range MeasureRange() const;
    void Coast(float seconds, float length);
    void TravelTo(float travel, Motion motion);
    void Show(const Range& range);
    int Axis() const { return horizontal ? 0 : 1; }
    /// The way that the content moves as the travel grows: up, or to the left.
    float Forward() const { return horizontal ? -1 : 1; }

    float travel_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    std::optional<float> glideTarget_;
    bool dragging_ = false;
};

}  // namespace lumaloo
