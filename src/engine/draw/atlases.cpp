/*
 * Loads every listed atlas on construction and gathers the sprites in one table by name. Each
 * frame points at a texture that the atlas table keeps alive, so neither table may drop entries
 * while frames are in use.
 */
#include "engine/draw/atlases.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {

Atlases::Atlases() {
    for (const std::string& name : Resources::Instance().List("Sprites", ".atlas")) LoadAtlas(name);
}

const SpriteFrame& Atlases::Frame(std::string_view spriteName) const {
    if (const SpriteFrame* frame = Find(spriteName)) return *frame;
    throw MissingError(fmt::format("there is no sprite \"{}\"", spriteName));
}

Texture& Atlases::TextureOf(std::string_view atlasName) const {
    if (const auto* texture = FindIn(textures_, atlasName)) return **texture;
    throw MissingError(fmt::format("there is no atlas \"{}\"", atlasName));
}

// After a line with the page's size, each line is: name x y width height left top right bottom.
void Atlases::LoadAtlas(const std::string& atlasName) {
    const std::string path = "Sprites/" + atlasName + ".atlas";
    const std::string text = Resources::Instance().Require(path);
    // The lines and words are views into `text`, which must outlive the loop.
    const std::vector<std::string_view> lines = SplitNonEmpty(text, '\n');
    Texture& texture = *(textures_[atlasName] = Texture::Load("Sprites/" + atlasName));

    for (int i = 1; i < std::ssize(lines); ++i) {
        const std::vector<std::string_view> words = Words(lines[i]);
        if (words.size() != 9) throw FileError(path, i + 1, "a sprite has a name and eight numbers");
        // A word that is no number counts as 0 and does not stop the load.
        const auto number = [&](int index) { return ParseFloat(words[index]).value_or(0); };
        const Vec2 corner{number(1), number(2)};
        const Vec2 size{number(3), number(4)};
        const SpriteFrame frame{
            .texture = &texture,
            .uv = {(corner + Vec2(0, size.y)) / texture.Size(), (corner + Vec2(size.x, 0)) / texture.Size()},
            .size = size,
            .slice = {number(5), number(6), number(7), number(8)}};
        // `emplace` keeps the first sprite and reports a repeated name, because names are shared
        // by all atlases.
        if (!frames_.emplace(words[0], frame).second) {
            throw FileError(path, i + 1, fmt::format("another atlas has a sprite \"{}\" too", words[0]));
        }
    }
}

}  // namespace lumaloo
