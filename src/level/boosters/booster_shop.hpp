#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "foundation/tables/economy_rows.hpp"

namespace lumaloo {

class Grid;
class Label;
class Sprite;

/// One offer in the booster shop's list. "Ruby" is the diamond.
class EquipShopItemView : public Component {
public:
    /// Names its object and its button with the row's id.
    void Show(int rowId, const MelkGame::Table::Tab_Equipshop& offer);

    void Bind(Binder& bind) override;

private:
    Ref<Sprite> icon;
    Ref<Label> title_;
    Ref<Label> costRuby;
    Ref<SceneObject> button;
};

/// Lists the booster shop's offers of one kind while its panel shows.
class EquipShopController : public Component {
public:
    /// Single boosters, or gift packs.
    enum class EquipShopType { Normal = 1, Libao = 2 };

    void OnBuyItem(SceneObject& row);
    /// The booster tutorial moves on to the first offer.
    void SlowShowGuild();

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Follows the diamonds, which the purchase page spends while this list stays open under it.
    void OnFrame(float /*deltaSeconds*/) override { ShowDiamonds(); }
    void ShowDiamonds();

    EquipShopType shopType = EquipShopType::Normal;
    std::string ItemName = "EquipShopItem";
    Ref<Grid> grid;
    Ref<Label> rubyNum;
    std::vector<Ref<SceneObject>> itemObjList;
};

}  // namespace lumaloo
