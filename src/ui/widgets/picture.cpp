/*
 * Draws one texture over the object's rectangle. Contain changes the rectangle that is drawn,
 * Cover changes the part of the texture that is read, and Stretch leaves both whole.
 */
#include "ui/widgets/picture.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

void Picture::Unload() const {
    if (texture) texture->Unload();
}

void Picture::Bind(Binder& bind) {
    if (std::string name; bind.Value("texture", name)) {
        texture = Texture::Load("Texture/" + name);
        if (Object().size == Vec2(0, 0)) Object().size = texture->Size();
    }
    bind.Choice("mode", mode,
                {{"stretch", Mode::Stretch}, {"cover", Mode::Cover}, {"contain", Mode::Contain}});
    bind.Value("color", color);
}

void Picture::Draw(Canvas& canvas) {
    if (!texture) return;
    Rect rect = canvas.ObjectRect();
    const Vec2 room = rect.Size() / texture->Size();
    // A 200 by 100 texture in a 100 by 100 rectangle has room (0.5, 1) and is drawn 100 by 50.
    if (mode == Mode::Contain) rect = Rect::Around(rect.Centre(), texture->Size() * std::min(room.x, room.y));
    if (rect.Empty() || !canvas.Begin(*texture, rect)) return;

    // With the same sizes, Cover gives (0.5, 1): the middle half of the texture's width at its
    // full height.
    const Vec2 shown = mode == Mode::Cover ? room / std::max(room.x, room.y) : Vec2(1, 1);
    // A texture's rows count from the top.
    canvas.Quad(rect, Rect::Around({0.5f, 0.5f}, {shown.x, -shown.y}), color);
}

}  // namespace lumaloo
