/*
 * Fetches a picture over https and hands it to a widget as a texture. A bad status and an
 * undecodable body are thrown as HttpError, so that they meet request errors of that type in one
 * handler and end in null.
 */
#include "ui/widgets/picture_download.hpp"

#include "engine/core/log.hpp"
#include "engine/draw/foreign_image.hpp"
#include "engine/http/http_client.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

// The address is taken by value, since the coroutine may still need it after the caller's string
// is gone.
Task<std::shared_ptr<Texture>> DownloadPicture(std::string url) {
    if (!url.starts_with("https://")) co_return nullptr;
    try {
        const HttpResponse response =
            co_await HttpClient::Instance().Send({.url = url, .followRedirects = true, .httpsOnly = true});
        if (!response.Succeeded()) throw HttpError(fmt::format("status {}", response.status));
        std::optional<Image> image = DecodeForeignImage(response.body);
        if (!image) throw HttpError("the answer is no picture, or too large a one");
        co_return Texture::FromImage(std::move(*image));
    } catch (const HttpError& error) {
        Log::Error("Download failed: {}", error.what());
    }
    co_return nullptr;
}

Task<> DownloadPictureInto(std::string url, Ref<Picture> widget) {
    std::shared_ptr<Texture> texture = co_await DownloadPicture(std::move(url));
    // The widget is tested after the wait, because it may have been destroyed during the download.
    if (!texture || !widget) co_return;
    widget->texture = std::move(texture);
    widget->Object().SetActive(true);
}

}  // namespace lumaloo
