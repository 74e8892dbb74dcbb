#pragma once

#include <array>

#include "engine/animation/curve.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// A straight line, or a bow ("QUXIAN" is a curve).
enum class AnimationCurveType { Lerp = 0, QUXIAN = 1 };

/// For each axis, the share of the way that is covered as the time goes from 0 to 1.
struct FlyItemAnimationCurveData {
    Curve x;
    Curve y;
    /// In seconds.
    float duration = 1;
};

/// Carries a flying icon along a curve. It adds to any other motion of its object.
class FlyItemAnmationCurve : public Component {
public:
    /// The target is in the parent's space. Gives the seconds that the flight will take.
    float Play(AnimationCurveType type, Vec2 target);
    void Stop() { currentData = nullptr; }

    void Bind(Binder& bind) override;

private:
    void OnFrame(float deltaSeconds) override;

    std::array<FlyItemAnimationCurveData, 2> curves;
    const FlyItemAnimationCurveData* currentData = nullptr;
    float timer = 0;
    Vec2 distance{0, 0};
    Vec2 lastMoveDelta{0, 0};
};

}  // namespace lumaloo
