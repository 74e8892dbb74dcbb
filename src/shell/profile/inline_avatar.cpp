/*
 * Decodes Base64 avatar data into textures. A bitmap goes straight from text to bytes to image. An
 * SVG is drawn in two layers: first the shapes, then, a frame later, the texts, which are laid out
 * with the game's own body font and blended in glyph by glyph. Texts therefore lie over the shapes
 * whatever their order in the document. Data that cannot be decoded ends in a log line, with a
 * null texture or an untouched widget.
 */
#include "shell/profile/inline_avatar.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <pugixml.hpp>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/draw/foreign_image.hpp"
#include "engine/routines/wait.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/fonts.hpp"

namespace lumaloo::InlineAvatar {
namespace {

// The side of the canvas when the document gives no positive one.
constexpr int kDefaultSidePixels = 256;
/// Far outside any picture, and safe to convert to an integer.
constexpr float kFarPixels = 1e6f;

// Names are in lower case because HtmlColour lowers its input before comparing. The codes then
// take the same path as codes written in the document. A name that is not listed yields the
// caller's fallback.
constexpr std::pair<std::string_view, std::string_view> kNamedColours[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},    {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"}, {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lime", "#0f0"},    {"lightblue", "#add8e6"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"}, {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3. The clamp comes first, since a
// length such as 1e20 fits no int; it becomes 1000000.
int Pixels(float length) {
    return static_cast<int>(std::lround(std::clamp(length, -kFarPixels, kFarPixels)));
}

/// Empty for what is no Base64.
std::string BytesIn(std::string_view base64) {
    // An SVG that is no Base64 then fails as an empty document in the XML parser, so it needs no
    // error path of its own.
    try {
        return FromBase64(Trim(base64));
    } catch (const CryptoError&) {
        return "";
    }
}

std::optional<Color> HtmlColour(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [name, code] : kNamedColours) {
        // The loop may run on after a match, because a code starts with "#" and equals no name.
        if (text == name) text = code;
    }
    if (!text.starts_with('#')) return {};
    // Up to four digits are the short form, in which each digit stands for two: "#f80" becomes
    // "ff8800", while "#ff8800" only loses its "#".
    const bool isShort = text.size() <= std::string_view("#rgba").size();
    std::string digits;
    for (const char digit : text.substr(1)) digits.append(isShort ? 2 : 1, digit);
    return ParseColor(digits);
}

/// The root's width or height, or else that member of its view box.
int SideOf(const pugi::xml_node& root, const char* attribute, size_t viewBoxIndex) {
    // A view box may be parted by commas or spaces; "0,0,24,32" and "0 0 24 32" both give 24 at
    // index 2 and 32 at index 3.
    const std::string viewBox = ReplaceAll(GetSVGAttr(root, "viewBox", ""), ",", " ");
    const std::vector<std::string_view> box = Words(viewBox);
    const float boxSide = viewBoxIndex < box.size() ? ParseFloat(box[viewBoxIndex]).value_or(0) : 0;
    // The view box counts only when the attribute is missing or unreadable. A width of "0" is
    // read, and so leads to the default side.
    const int side = Pixels(ParseSVGFloat(root, attribute, boxSide));
    return side > 0 ? side : kDefaultSidePixels;
}

SvgText TextIn(const pugi::xml_node& element) {
    SvgText text;
    // Gathers text at any depth, so the words of nested elements are included, but they are drawn
    // with this element's position and style.
    for (const pugi::xpath_node& part : element.select_nodes(".//text()")) text.words += part.node().value();
    text.position = {ParseSVGFloat(element, "x", 0), ParseSVGFloat(element, "y", 0)};
    text.fontSize = ParseSVGFloat(element, "font-size", text.fontSize);
    text.fill = ParseSVGColor(element, "fill", text.fill);
    text.anchor = GetSVGAttr(element, "text-anchor", text.anchor);
    text.baseline = GetSVGAttr(element, "dominant-baseline", text.baseline);
    return text;
}

// Lays the colour over a pixel whose channels are not multiplied by alpha. Half-opaque red over a
// clear pixel gives alpha 0.5 and a weight of 1, so the clear pixel's hidden colour does not show
// through; over an opaque pixel the weight is 0.5.
void Blend(Rgba& pixel, Color colour) {
    const Color under = Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
    const float alpha = colour.a + under.a * (1 - colour.a);
    // Both are clear, and the division below would be by zero.
    if (alpha <= 0) return;
    Color mixed = Lerp(under, colour, colour.a / alpha);
    // Lerp has mixed the alphas as well, which is not the sum wanted here.
    mixed.a = alpha;
    pixel = Rgba::From(mixed);
}

// Copies pixel for pixel without scaling, so the glyph must have been fetched at the size it is
// drawn in. Its top row on the page is at uv.max.y.
void Stamp(const Glyph& glyph, int left, int top, Color colour, Image& image) {
    const Image& page = glyph.texture->Pixels();
    const int pageLeft = Pixels(glyph.uv.min.x * page.width);
    const int pageTop = Pixels(glyph.uv.max.y * page.height);
    const int right = std::min(image.width, left + Pixels(glyph.box.Size().x));
    const int bottom = std::min(image.height, top + Pixels(glyph.box.Size().y));
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            // The offset counts from the unclipped corner: with left at -3, drawing starts at x =
            // 0 with the glyph's fourth column. Only the page's alpha is used, as coverage.
            const Rgba coverage = page.At(pageLeft + x - left, pageTop + y - top);
            Blend(image.At(x, y), colour * Color::FromBytes(255, 255, 255, coverage.a));
        }
    }
}

}  // namespace

Task<> SetAvatorForBase64(std::string text, Ref<Picture> /*widget*/) {
    co_await NextFrame();
    Log::Debug("{}", text);
}

std::shared_ptr<Texture> Base64ToTexture(std::string_view text) {
    if (text.empty()) {
        Log::Error("Base64 string is null or empty.");
        return nullptr;
    }
    constexpr std::string_view kPrefix = "data:image/png;base64,";
    if (text.starts_with(kPrefix)) text.remove_prefix(kPrefix.size());
    std::optional<Image> image = DecodeForeignImage(BytesIn(text));
    if (!image) Log::Error("Failed to load image from byte array.");
    return image ? Texture::FromImage(std::move(*image)) : nullptr;
}

Task<> LoadSVGFromBase64(std::string text, Ref<Picture> widget) {
    constexpr std::string_view kMarker = "base64,";
    // Drops whatever media type stands before the marker; without a marker the whole text is taken
    // as Base64.
    if (const size_t marker = text.find(kMarker); marker != text.npos) text.erase(0, marker + kMarker.size());
    const std::string svg = BytesIn(text);
    pugi::xml_document document;
    // A parse failure and a root that is not svg both give an empty node, and so share the error
    // below.
    const pugi::xml_node root =
        document.load_buffer(svg.data(), svg.size()) ? document.child("svg") : pugi::xml_node();
    std::optional<Image> image;
    if (root) image = DrawSvgShapes(svg, SideOf(root, "width", 2), SideOf(root, "height", 3));
    if (!image) co_return Log::Error("SVG parsing failed.");

    co_await NextFrame();
    for (const pugi::xpath_node& found : root.select_nodes(".//text"))
        RenderSVGText(TextIn(found.node()), *image);
    // The widget may have gone during the wait.
    if (!widget) co_return;
    widget->texture = Texture::FromImage(std::move(*image));
    widget->Object().SetActive(true);
}

void RenderSVGText(const SvgText& text, Image& image) {
    Fonts& fonts = Fonts::Instance();
    std::u32string letters = ToCodePoints(text.words);
    // Removed before measuring, so that letters without a glyph neither leave a gap nor shift
    // anchored text.
    std::erase_if(letters, [&](char32_t letter) { return !fonts.HasGlyph(letter); });
    const auto advance = [&](char32_t letter) { return fonts.Advance(Font::Body, letter) * text.fontSize; };

    float width = 0;
    for (const char32_t letter : letters) width += advance(letter);
    // For a width of 60 at x = 100, the text begins at 100, at 70 for "middle" and at 40 for
    // "end".
    float x = text.position.x - (text.anchor == "middle" ? width / 2 : text.anchor == "end" ? width : 0);
    const bool centred = text.baseline == "central" || text.baseline == "middle";
    for (const char32_t letter : letters) {
        if (x >= image.width) return;
        const Glyph& glyph = fonts.Get(Font::Body, letter, Pixels(text.fontSize));
        // How far the glyph's top lies above the given y. With y = 50 and box.max.y = 12 the top
        // row is 38; centred text puts half of each glyph above y instead.
        const float rise = centred ? glyph.box.Size().y / 2 : glyph.box.max.y;
        // A glyph without a texture draws nothing but still moves the pen.
        if (glyph.texture)
            Stamp(glyph, Pixels(x + glyph.box.min.x), Pixels(text.position.y - rise), text.fill, image);
        x += advance(letter);
    }
}

// An attribute that is present but empty gives the empty string, not the fallback.
std::string GetSVGAttr(const pugi::xml_node& node, const char* attribute, std::string fallback) {
    return node.attribute(attribute).as_string(fallback.c_str());
}

float ParseSVGFloat(const pugi::xml_node& node, const char* attribute, float fallback) {
    return ParseFloat(GetSVGAttr(node, attribute, "")).value_or(fallback);
}

Color ParseSVGColor(const pugi::xml_node& node, const char* attribute, Color fallback) {
    const std::string value(Trim(GetSVGAttr(node, attribute, "")));
    constexpr std::string_view kOpening = "rgb(";
    if (!value.starts_with(kOpening) || !value.ends_with(')')) return HtmlColour(value).value_or(fallback);
    // Cuts out what is between the brackets: "rgb(255, 0, 0)" has 14 characters, less 4 and 1,
    // which leaves the 9 of "255, 0, 0".
    const std::vector<std::string_view> parts =
        Split(std::string_view(value).substr(kOpening.size(), value.size() - kOpening.size() - 1), ',');
    if (parts.size() < 3) return fallback;
    // A channel that cannot be read counts as 0; the fallback is only for fewer than three parts.
    const auto channel = [&](size_t index) { return ParseFloat(parts[index]).value_or(0) / 255; };
    return {channel(0), channel(1), channel(2), 1};
}

}  // namespace lumaloo::InlineAvatar
