/*
 * Holds the background textures of the pages near the view and lets the others go. Pages are known
 * by the order in which AddPage received them, and the held flag of each keeps Prefetch and
 * Release from repeating themselves.
 */
#include "level/map/map_art.hpp"

#include "engine/draw/atlases.hpp"
#include "engine/scene/binder.hpp"
#include "ui/widgets/picture.hpp"

namespace lumaloo {
namespace {

// Distances from the view. They differ so that scrolling to and fro does not read a page again and again.
constexpr float kPrefetchWithin = 900;
constexpr float kReleaseBeyond = 1500;

}  // namespace

void MapArt::Bind(Binder& bind) {
    bind.Value("atlasOfPage", atlasOfPage_);
}

void MapArt::AddPage(const SceneObject& page) {
    texturesOfPage_.push_back({page.Child("bg").Get<Picture>()});
}

void MapArt::Prefetch(size_t pageIndex) {
    PageArt& page = texturesOfPage_.at(pageIndex);
    if (!std::exchange(page.held, true)) page.picture->texture->Prefetch();
}

void MapArt::Refresh() {
    const Rect view = Object().WorldBounds();
    for (size_t i = 0; i < texturesOfPage_.size(); ++i) {
        const SceneObject& picture = texturesOfPage_[i].picture->Object();
        const Rect bounds = picture.WorldBounds();
        // The vertical gap between page and view, negative when they overlap. For a view from 0 to
        // 1000, a page starting at 1800 is 800 away and is fetched; one starting at 2200 is 1200
        // away and stays as it is.
        const float distance = std::max(bounds.min.y - view.max.y, view.min.y - bounds.max.y);
        // A page that is switched off gives up its picture however near it is.
        if (!picture.Parent()->Active() || distance > kReleaseBeyond) {
            Release(texturesOfPage_[i]);
        } else if (distance < kPrefetchWithin) {
            Prefetch(i);
        }
    }
}

void MapArt::Unload() {
    for (PageArt& page : texturesOfPage_) Release(page);
    // The atlases have no held flag, so they are unloaded on every call.
    for (const std::string& atlas : atlasOfPage_) Atlases::Instance().TextureOf(atlas).Unload();
}

void MapArt::Release(PageArt& page) {
    if (std::exchange(page.held, false)) page.picture->Unload();
}

}  // namespace lumaloo
