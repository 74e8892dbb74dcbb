#pragma once

#include <memory>

#include "engine/draw/canvas.hpp"

namespace lumaloo {

/// Shows a texture of its own: a background, a map page, a downloaded picture.
class Picture : public Drawable {
public:
    enum class Mode {
        Stretch,
        /// Fills the rectangle in proportion; what sticks out is cut off.
        Cover,
        /// Shows all of the picture in proportion.
        Contain,
    };

    /// Frees the pixels; they are read again when the picture is next drawn.
    void Unload() const;

    void Bind(Binder& bind) override;
    void Draw(Canvas& canvas) override;

    /// Null shows nothing.
    std::shared_ptr<Texture> texture;
    Mode mode = Mode::Stretch;
    Color color;
};

}  // namespace lumaloo
