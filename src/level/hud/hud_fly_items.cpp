/*
 * Refreshes the matching HUD display when a flying icon lands; goal and coin icons also play a
 * sound, while booster icons land silently.
 */
#include "level/hud/hud_fly_items.hpp"

#include "foundation/audio/sound_effect.hpp"
#include "level/hud/level_hud.hpp"

namespace lumaloo {

void UIMissionFlyItem::PlayCompleted0() {
    SoundEffect::Instance().PlaySound(SoundEffect::missionEffect);
    EleUIController::Instance().UpdateMissionUI();
}

void UIEquipFlyItem::PlayCompleted0() {
    EleUIController::Instance().UpdateEquipNumUI();
}

void UIDataFlyItem::PlayCompleted0() {
    SoundEffect::Instance().PlaySound(SoundEffect::missionEffect);
    EleUIController::Instance().UpdateDataUI();
}

}  // namespace lumaloo
