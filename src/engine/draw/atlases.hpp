#pragma once

#include <memory>
#include <string_view>

#include "engine/core/string_map.hpp"
#include "engine/draw/texture.hpp"

namespace lumaloo {

/// One sprite's place in its atlas.
struct SpriteFrame {
    Texture* texture;
    /// `min` is the sprite's bottom left corner and `max` its top right, as in the scene.
    Rect uv;
    Vec2 size;
    /// The borders that keep their size when the sprite is stretched.
    Margins slice;
};

/// Every sprite of every baked atlas, by name. Frames last as long as the world.
class Atlases : public Service<Atlases> {
public:
    Atlases();

    const SpriteFrame* Find(std::string_view spriteName) const { return FindIn(frames_, spriteName); }
    /// Like Find, but throws a MissingError.
    const SpriteFrame& Frame(std::string_view spriteName) const;
    /// Throws a MissingError for an unknown atlas.
    Texture& TextureOf(std::string_view atlasName) const;

private:
    void LoadAtlas(const std::string& atlasName);

    StringMap<std::shared_ptr<Texture>> textures_;
    StringMap<SpriteFrame> frames_;
};

}  // namespace lumaloo
