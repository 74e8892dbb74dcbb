#pragma once

#include <vector>

#include "engine/draw/canvas.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// The visible scene laid flat, back to front. Drawing and the pointer both go by it, so what looks to
/// be on top is what gets the tap. Its pointers are good until the world's next step.
class SceneView {
public:
    struct Entry {
        SceneObject* object;
        Drawable* drawable;
        Component* touchable;
        Affine toPixels;
        Rect rect;
        Rect touchRect;
        Rect clipPixels;
        Color tint;
        int depth;
    };

    void Refresh();

    const std::vector<Entry>& Entries() const { return entries_; }
    void Draw(DrawList& list) const;
    /// The frontmost touchable component under a pixel, or null.
    Component* HitTest(Vec2 pixel) const;

private:
    /// What an object inherits.
    struct Context {
        Affine toPixels;
        Rect rect;
        Rect clipPixels;
        Color tint;
        int depth = 0;
        bool takesInput = true;
    };

    void Visit(SceneObject& object, const Context& outer);
    void CloseLayer(size_t first, int depth);

    std::vector<Entry> entries_;
};

/// The screen as it is now, drawn without a window.
Image CaptureScreen();

}  // namespace lumaloo
