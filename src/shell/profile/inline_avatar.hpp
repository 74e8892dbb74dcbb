#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/task.hpp"
#include "ui/widgets/picture.hpp"

namespace pugi {
class xml_node;
}

// Avatars that come as data in place of an address. The profile pages do not use them yet: they show the
// default avatar instead.
namespace lumaloo::InlineAvatar {

/// Only logs the text, a frame later.
Task<> SetAvatorForBase64(std::string text, Ref<Picture> widget);

/// A PNG or JPEG file in Base64, with or without "data:image/png;base64,". Null when it is none, or huge.
std::shared_ptr<Texture> Base64ToTexture(std::string_view text);

/// Draws an SVG document in Base64, texts included, and shows it in the widget a frame later.
Task<> LoadSVGFromBase64(std::string text, Ref<Picture> widget);

/// A <text> element. Its position is in pixels from the top left.
struct SvgText {
    std::string words;
    Vec2 position{0, 0};
    float fontSize = 16;
    Color fill{0, 0, 0, 1};
    std::string anchor = "start";
    std::string baseline = "alphabetic";
};
void RenderSVGText(const SvgText& text, Image& image);

// Each gives the fallback for an attribute that is missing or cannot be read.
std::string GetSVGAttr(const pugi::xml_node& node, const char* attribute, std::string fallback);
float ParseSVGFloat(const pugi::xml_node& node, const char* attribute, float fallback);
/// "#RGB" to "#RRGGBBAA", "rgb(R, G, B)" or a colour's name.
Color ParseSVGColor(const pugi::xml_node& node, const char* attribute, Color fallback);

}  // namespace lumaloo::InlineAvatar
