#pragma once

#include "board/ports/booster_bar.hpp"
#include "engine/core/world.hpp"
#include "foundation/save/save_kinds.hpp"

namespace lumaloo {

/// The one place where a booster ("equip") is spent. Each use takes one, from those won in this level
/// first, and queues the board's event; with none held, nothing happens. The event carries, after its
/// pieces, whether the booster was won in this level, so that one the board cannot take goes back there.
class EquipManager : public Service<EquipManager> {
public:
    void UseHammer(UIEliminateItemView& piece);
    void UseBombRow(UIEliminateItemView& piece);
    void UseBombCol(UIEliminateItemView& piece);
    void UseBomEffect(UIEliminateItemView& piece);
    void UseBomb_SameCor(UIEliminateItemView& piece);
    void UseExchangeEle(UIEliminateItemView& first, UIEliminateItemView& second);
    void UseStepEquip();
    void Useadd_time_30s();
    void UseResetItem();
    /// Takes five moves away, for testing. It costs nothing.
    void UsedesStep();
    /// Gives back the booster of an event that the board could not take.
    void GiveBack(EquipEffectType effect, const EventArgs& args);

    /// Shows the booster at work beside the target, and tells after how many seconds it strikes.
    float PlayAnimation(EquipEffectType effect, const SceneObject& target);
};

}  // namespace lumaloo
