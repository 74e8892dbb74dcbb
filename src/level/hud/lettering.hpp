#pragma once

#include "foundation/text/language_manager.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

/// Shows a painted word at its own size, in the player's language. "Texts/lettering.txt" lists the words.
inline void ShowLettering(Sprite& sprite, const std::string& word) {
    sprite.SetSprite(TextOf("lettering." + word));
    sprite.MakePixelPerfect();
}

}  // namespace lumaloo
