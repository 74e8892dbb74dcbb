#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Picture;

/// On the map's scroll view: keeps in memory only the pictures of the pages near the view. A page is read
/// in the background before it scrolls in, and freed once it is well out of sight.
class MapArt : public Component {
public:
    /// The page's child "bg" has its picture.
    void AddPage(const SceneObject& page);
    /// Starts reading a page ahead of the first view.
    void Prefetch(size_t pageIndex);
    /// Brings the pictures in memory in line with the view.
    void Refresh();
    /// Frees every picture and the map's atlases.
    void Unload();

    void Bind(Binder& bind) override;

private:
    struct PageArt {
        Ref<Picture> picture;
        bool held = false;
    };

    void OnFrame(float /*deltaSeconds*/) override { Refresh(); }
    static void Release(PageArt& page);

    std::vector<PageArt> texturesOfPage_;
    std::vector<std::string> atlasOfPage_;
};

}  // namespace lumaloo
