#pragma once

#include "engine/scene/binder.hpp"
#include "level/map/level_map.hpp"
#include "shell/main_screen/main_screen.hpp"

namespace lumaloo {

/// On the UI root: holds the main screen's HUD and the level map for everyone else.
class UIController : public SoleComponent<UIController> {
public:
    void Bind(Binder& bind) override {
        bind.Field("info", info);
        bind.Field("map", map);
    }

    Ref<InfoController> info;
    Ref<MapController> map;
};

}  // namespace lumaloo
