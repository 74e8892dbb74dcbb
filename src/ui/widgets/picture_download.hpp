#pragma once

#include <memory>
#include <string>

#include "engine/routines/task.hpp"
#include "ui/widgets/picture.hpp"

namespace lumaloo {

/// Null for an address that is not https. A failed download is logged and gives null too, as does an
/// answer that is huge or no picture.
Task<std::shared_ptr<Texture>> DownloadPicture(std::string url);

/// Puts the downloaded picture into the widget and shows it. Without one the widget stays as it is.
Task<> DownloadPictureInto(std::string url, Ref<Picture> widget);

}  // namespace lumaloo
