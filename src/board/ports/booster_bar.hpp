#pragma once

#include <optional>

#include "board/ports/port.hpp"

namespace lumaloo {

class EventArgs;
class SceneObject;
class UIEliminateItemView;

/// What a booster does on the board. Invalid stands for a plain swap.
enum class EquipEffectType {
    Invalid = -1,
    Hammer = 0,
    AddStep = 1,
    AddTime = 3,
    ResetItem = 5,
    Exchange = 8,
    BombRow = 9,
    BombCol = 10,
    BomEffect = 11,
    desStep = 100,
    Bomb_SameCor = 101,
};

/// What the board asks of the booster bar and of the spending of boosters.
class BoosterBar : public Port<BoosterBar> {
public:
    virtual void InitEquipView(int /*copyType*/) {}
    /// Called in every frame in which the board waits for input.
    virtual void UpdateEquipNumUI() {}

    /// The effect type of the selected button, if one is selected.
    virtual std::optional<EquipEffectType> SelectedEffect() const { return std::nullopt; }
    virtual void DeselectBooster() {}
    /// The row or column booster has been used: the base bar comes back.
    virtual void UsedCompleted() {}

    /// Spends one booster and queues its event, whose arguments are `Ref<UIEliminateItemView>`s and
    /// then whatever `GiveBack` needs. The effect is Hammer, BombRow, BombCol, BomEffect or Bomb_SameCor.
    virtual void UseOnPiece(EquipEffectType /*effect*/, UIEliminateItemView& /*piece*/) {}
    virtual void UseExchangeEle(UIEliminateItemView& /*first*/, UIEliminateItemView& /*second*/) {}
    /// The board could not take the event of a booster that has been spent, and hands back its effect
    /// and its arguments as they were fired. The booster is given back.
    virtual void GiveBack(EquipEffectType /*effect*/, const EventArgs& /*args*/) {}
    /// Shows the booster at work on a piece's object, and tells after how many seconds it strikes.
    virtual float PlayAnimation(EquipEffectType /*effect*/, SceneObject& /*target*/) { return 0; }

    // What the booster tutorial points at.
    virtual SceneObject* ButtonAt(int /*index*/) { return nullptr; }
    virtual SceneObject* LeftChoice() { return nullptr; }
};

}  // namespace lumaloo
