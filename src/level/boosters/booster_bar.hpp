#pragma once

#include <vector>

#include "board/ports/booster_bar.hpp"
#include "engine/scene/scene_object.hpp"
#include "foundation/save/save_kinds.hpp"

namespace lumaloo {

class Label;
class UIEquipView;

/// The booster bar. It decides when a booster may be used, holds the one that waits for its target
/// piece, and offers one that is not held for sale.
class UIEquipController : public Component, public BoosterBar {
public:
    UIEquipController() { Provided<BoosterBar>::Lend(*this); }

    /// Of extra moves and extra seconds, which share a place, it shows the one that suits the level.
    void InitEquipView(int copyType) override;
    void UpdateEquipNumUI() override;
    /// Null when the bar has no such button.
    SceneObject* GetTheEquipObject(EquipEnumID booster) const;

    void OnUseEquip(SceneObject& button);
    void OnClickTwoMenu(SceneObject& button);
    void CancleEquipSelect();
    void DesStepEquip();
    /// The eleventh tap on the test control brings out the button that takes moves away.
    void OnClickTestEquip();
    void OpenShop();

    std::optional<EquipEffectType> SelectedEffect() const override;
    void DeselectBooster() override;
    void UsedCompleted() override { ShowRowOrColumnMenu(false); }
    void UseOnPiece(EquipEffectType effect, UIEliminateItemView& piece) override;
    void UseExchangeEle(UIEliminateItemView& first, UIEliminateItemView& second) override;
    void GiveBack(EquipEffectType effect, const EventArgs& args) override;
    float PlayAnimation(EquipEffectType effect, SceneObject& target) override;
    SceneObject* ButtonAt(int index) override;
    SceneObject* LeftChoice() override;

    void Bind(Binder& bind) override;

private:
    void OnEnable() override { UsedCompleted(); }
    void UseHeld(UIEquipView& view);
    void Select(UIEquipView* view);
    void ShowRowOrColumnMenu(bool shown);

    std::vector<Ref<UIEquipView>> equips;
    Ref<SceneObject> BaseMenu;
    /// Takes the base bar's place while the player chooses between row (`left`) and column (`right`).
    Ref<SceneObject> TwoMenu;
    Ref<UIEquipView> left, right;
    /// The button that takes five moves away.
    Ref<SceneObject> desTime;
    /// The backdrop, which shows while a booster is selected, and the hint on it.
    Ref<SceneObject> euipbg;
    Ref<Label> hint_;

    Ref<UIEquipView> m_selectedEquipView;
    int counter = 0;
};

}  // namespace lumaloo
