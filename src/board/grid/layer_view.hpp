#pragma once

#include <string_view>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Animation;
class Sprite;

/// A sprite on a cell: its frame, its tile, or one of its layers.
class LayerView : public Component {
public:
    static constexpr std::string_view kTemplate = "Game/SquareItem";

    /// A pooled one under the cell, showing the square's own sprite.
    static LayerView& Load(int squareId, SceneObject& cell);
    /// Back to the pool.
    void Release();

    int SquareId() const { return squareId_; }
    void Show(std::string_view spriteName, float side, Color color = {});
    void Face(bool mirrored) { Object().scale.x = mirrored ? -1 : 1; }

    /// Hops onto its own cell from another, or leaps from its own at another.
    void ArriveFrom(const SceneObject& cell);
    void LeapAt(const SceneObject& cell);
    /// Is tossed up, tumbles off the board and goes back to the pool.
    void FallAway();

    void Bind(Binder& bind) override;

private:
    Task<> Tumble(Vec2 velocity);

    int squareId_ = 0;
    Ref<Sprite> sprite_;
    Ref<Animation> animation_;
};

}  // namespace lumaloo
