#pragma once

#include "foundation/tables/economy_rows.hpp"
#include "level/shops/item_list.hpp"

namespace lumaloo {

class Label;
class PrizeRow;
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
    /// Only the card of a gift pack has it.
    Ref<PrizeRow> contents_;
};

/// Lists the booster shop's offers of one kind while its panel shows.
class EquipShopController : public ShopPanel {
public:
    /// Single boosters, or gift packs.
    enum class EquipShopType { Normal = 1, Libao = 2 };

    EquipShopController() : ShopPanel("EquipShopItem") {}

    void OnBuyItem(SceneObject& row);
    /// The booster tutorial moves on to the first offer.
    void SlowShowGuild();

    void Bind(Binder& bind) override;

private:
    void ListOffers() override;

    EquipShopType shopType = EquipShopType::Normal;
};

}  // namespace lumaloo
