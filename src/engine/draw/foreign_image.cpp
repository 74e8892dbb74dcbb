/*
 * Decodes picture bytes only after a size has passed IsModest. For PNG and JPEG that size is read
 * from the header with BigEndian, and for SVG it is the one the caller asks for. LoadFrom then
 * hands the bytes to one named decoder and turns its surface into an Image.
 */
#include "engine/draw/foreign_image.hpp"

#include <SDL_image.h>

#include "engine/draw/sdl_handles.hpp"

namespace lumaloo {
namespace {

/// Bytes past the end read as 0, which no check accepts.
int64_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) return 0;
    int64_t number = 0;
    for (const char byte : bytes.substr(offset, length)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

bool IsModest(int64_t width, int64_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= kLargestForeignSidePixels;
}

bool IsModestPng(std::string_view bytes) {
    // The length is given because the text holds zero bytes. It covers the signature, the first
    // chunk's length and its name, so the width starts at byte 16 and the height at byte 20.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    return bytes.starts_with(kStart) &&
           IsModest(BigEndian(bytes, kStart.size(), 4), BigEndian(bytes, kStart.size() + 4, 4));
}

/// Walks the segments up to the frame header. Whatever a decoder might walk differently is refused.
bool IsModestJpeg(std::string_view bytes) {
    constexpr int kStartOfImage = 0xffd8, kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    constexpr int kHuffmanTable = 0xffc4, kQuantisationTable = 0xffdb, kRestartInterval = 0xffdd;
    constexpr int kFirstApplication = 0xffe0, kLastApplication = 0xffef, kComment = 0xfffe;
    if (BigEndian(bytes, 0, 2) != kStartOfImage) return false;
    // A segment's length counts its own two bytes but not the marker's: a segment at 2 with length
    // 16 puts the next marker at 20. Each step moves on by at least 2, and past the end the marker
    // reads as 0, which ends the walk.
    for (size_t at = 2;; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const int64_t marker = BigEndian(bytes, at, 2);
        // After the marker come two bytes of length and one of precision, then the height before
        // the width.
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return IsModest(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool skippable = marker == kHuffmanTable || marker == kQuantisationTable ||
                               marker == kRestartInterval || marker == kComment ||
                               (marker >= kFirstApplication && marker <= kLastApplication);
        if (!skippable) return false;
    }
}

template <class Load>
std::optional<Image> LoadFrom(std::string_view bytes, Load load) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    SdlOwned<SDL_Surface> surface(load(source));
    SDL_RWclose(source);
    return ImageOf(std::move(surface));
}

}  // namespace

// The decoder is named, because one that guessed could take the same bytes for another format.
std::optional<Image> DecodeForeignImage(std::string_view bytes) {
    if (IsModestPng(bytes)) return LoadFrom(bytes, IMG_LoadPNG_RW);
    if (IsModestJpeg(bytes)) return LoadFrom(bytes, IMG_LoadJPG_RW);
    return {};
}

std::optional<Image> DrawSvgShapes(std::string_view document, int width, int height) {
    if (!IsModest(width, height)) return {};
    return LoadFrom(document, [&](SDL_RWops* source) { return IMG_LoadSizedSVG_RW(source, width, height); });
}

}  // namespace lumaloo
