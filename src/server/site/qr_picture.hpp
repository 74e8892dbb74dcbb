#pragma once

#include <string>

namespace lumaloo::server {

/// The bytes of a PNG file with the text as a QR code.
std::string QrPicture(const std::string& text);

}  // namespace lumaloo::server
