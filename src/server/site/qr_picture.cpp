/*
 * Encodes a text as a QR code, paints its modules into a grey bitmap and packs that as a PNG, all
 * in memory, with an exception when either library fails.
 */
#include "server/site/qr_picture.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <png.h>
#include <qrencode.h>

namespace lumaloo::server {
namespace {

constexpr int kModulePixels = 12;
/// The light margin that scanners need, in modules.
constexpr int kQuietZone = 4;
constexpr uint8_t kDark = 0x20, kLight = 0xff;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a QR picture cannot be made");
}

}  // namespace

std::string QrPicture(const std::string& text) {
    // Version 0 lets the library pick the smallest code that holds the text.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    Check(code != nullptr);
    // The smallest code is 21 modules wide, which gives (21 + 2 * 4) * 12 = 348 pixels a side.
    const int side = (code->width + 2 * kQuietZone) * kModulePixels;
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side, kLight);
    for (int y = 0; y < code->width * kModulePixels; ++y) {
        const auto row = pixels.begin() + (y + kQuietZone * kModulePixels) * side;
        for (int column = 0; column < code->width; ++column) {
            // Only the lowest bit is the colour; the others tell what kind of module it is.
            const bool dark = code->data[y / kModulePixels * code->width + column] & 1;
            if (dark) std::fill_n(row + (column + kQuietZone) * kModulePixels, kModulePixels, kDark);
        }
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = side;
    image.format = PNG_FORMAT_GRAY;
    // An upper bound to allocate by; the write then sets size to the bytes it used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    Check(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr) != 0);
    png.resize(size);
    return png;
}

}  // namespace lumaloo::server
