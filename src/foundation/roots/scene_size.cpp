/*
 * Sorts the screen by width over height into a shape, and sets one of three design heights for it,
 * again after each resize.
 */
#include "foundation/roots/scene_size.hpp"

#include "engine/draw/screen.hpp"
#include "foundation/roots/system_config.hpp"

namespace lumaloo {
namespace {

constexpr float kNarrowHeight = 1460;
constexpr float kWideHeight = 1175;

// Each limit belongs to the wider shape. A screen of 750 by 1334 has 0.562 and is UI9_16; one of
// 1536 by 2048 has 0.75 and is UI3_4.
UITYPE ShapeOf(float ratio) {
    if (ratio < 0.54f) return UITYPE::ZHAI;
    if (ratio < 0.62f) return UITYPE::UI9_16;
    if (ratio < 0.70f) return UITYPE::UI2_3;
    return ratio < 0.76f ? UITYPE::UI3_4 : UITYPE::KUAN;
}

}  // namespace

void SceneSize::Measure() {
    currentWidth = Screen::Instance().PixelSize().x;
    currentHeigth = Screen::Instance().PixelSize().y;
    uiType = ShapeOf(currentWidth / currentHeigth);
}

void SceneSize::AdustUI() {
    Measure();
    Screen& screen = Screen::Instance();
    screen.SetManualHeight(uiType == UITYPE::ZHAI     ? kNarrowHeight
                           : uiType == UITYPE::UI9_16 ? SystemConfig::standard_height
                                                      : kWideHeight);
    // The handler calls this method again, so without the disconnect each resize would add one
    // more connection.
    screen.onResized.Disconnect(*this);
    screen.onResized.Connect(*this, [this] { AdustUI(); });
}

}  // namespace lumaloo
