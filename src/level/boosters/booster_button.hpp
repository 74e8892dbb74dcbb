#pragma once

#include <functional>

#include "board/ports/booster_bar.hpp"
#include "engine/scene/scene_object.hpp"
#include "foundation/save/save_kinds.hpp"
#include "foundation/tables/economy_rows.hpp"

namespace lumaloo {

class Label;
class Sprite;

/// A booster's button with its count.
class UIEquipView : public Component {
public:
    /// Finds the booster's table row and shows it. Without a row the button stays deaf.
    void Init(std::function<void(SceneObject&)> onClick);
    /// Shows the number won in this level, in blue, or else the number held.
    void UpdateNumberLabel();
    void ShowSelected(bool selected) { high_->SetActive(selected); }

    int showedNum() const { return showedNum_; }
    int equipNum() const;

    void Bind(Binder& bind) override;

    EquipEnumID enumID = EquipEnumID::Invalid;
    EquipEffectType effectType = EquipEffectType::Invalid;
    const MelkGame::Table::Tab_Equip* tab_equip = nullptr;
    /// The key of the text that says what to do once it is selected.
    std::string hintKey;

private:
    // The buttons of the row-or-column menu have none of the first three.
    Ref<Sprite> sprite;
    Ref<Label> numlabel;
    /// Takes the count's place while it is 0.
    Ref<SceneObject> buyMark_;
    Ref<SceneObject> high_;
    int showedNum_ = 0;
};

}  // namespace lumaloo
