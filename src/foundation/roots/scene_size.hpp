#pragma once

#include "engine/scene/component.hpp"

namespace lumaloo {

/// The shapes of screen, from narrow (zhai) to wide (kuan).
enum class UITYPE { ZHAI = 0, UI9_16 = 1, UI2_3 = 2, UI3_4 = 3, KUAN = 4 };

/// Fits the design height to the screen's shape, and from then on to every new shape of the window.
class SceneSize : public Component {
public:
    void AdustUI();
    void AdustGameAndLogin() { AdustUI(); }

    float currentWidth = 0;
    float currentHeigth = 0;
    UITYPE uiType = UITYPE::UI9_16;

private:
    void OnCreate() override { Measure(); }
    void Measure();
};

}  // namespace lumaloo
