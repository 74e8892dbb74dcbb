#pragma once

#include <string>
#include <string_view>

#include "engine/draw/atlases.hpp"
#include "engine/draw/canvas.hpp"

namespace lumaloo {

/// Shows a sprite of an atlas over its object's rectangle, nine-sliced when the art has borders. An
/// object without a size takes the sprite's own, and follows it when the sprite changes.
class Sprite : public Drawable {
public:
    enum class Fill {
        None,
        /// Clockwise from the top.
        Radial,
        /// Cut off, from the left or from the bottom.
        Horizontal,
        Vertical,
        /// Made narrower from the left, so that a bar keeps its round end.
        Grow,
    };

    const std::string& SpriteName() const { return name_; }
    /// The empty name shows nothing. So does an unknown one, which is logged as a fault.
    void SetSprite(std::string_view name);
    /// Gives the object the sprite's own size.
    void MakePixelPerfect();
    /// The atlas page that it draws from, or null.
    Texture* AtlasTexture() const { return frame_ ? frame_->texture : nullptr; }
    /// Draws other art while keeping the name; null ends that.
    void ShowInstead(const SpriteFrame* frame) { instead_ = frame; }

    void Bind(Binder& bind) override;
    void Draw(Canvas& canvas) override;

    /// Unlike the object's tint, this does not reach its children.
    Color color;
    Blend blend = Blend::Normal;
    /// Keeps the art's proportions within the rectangle.
    bool contain = false;
    bool flipX = false;
    bool flipY = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Fills from the other side, or counter-clockwise.
    bool fillInverted = false;
    /// The part of the rectangle that is drawn, in fractions from its bottom left.
    Rect drawRegion{{0, 0}, {1, 1}};

private:
    Rect FilledRegion() const;
    void DrawSliced(Canvas& canvas, const SpriteFrame& frame, const Rect& rect, const Rect& shown) const;
    void DrawRadial(Canvas& canvas, const SpriteFrame& frame, const Rect& rect) const;

    std::string name_;
    const SpriteFrame* frame_ = nullptr;
    const SpriteFrame* instead_ = nullptr;
    Vec2 ownSizeTaken_{0, 0};
};

}  // namespace lumaloo
