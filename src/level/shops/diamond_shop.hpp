#pragma once

#include <string>
#include <string_view>

#include "foundation/tables/economy_rows.hpp"
#include "level/shops/item_list.hpp"

namespace lumaloo {

class EventListener;
class Sprite;

/// One pack of diamonds ("ruby", "zhuanshi"): its base amount, its bonus ("song") and its price in yuan.
class RubyShopItemView : public Component {
public:
    void Show(const MelkGame::Table::Tab_Rubyshop& pack);

    void Bind(Binder& bind) override;

    Ref<EventListener> button;

private:
    Ref<Sprite> icon;
    Ref<Label> getZhuanshinum, songZhuanshinum, costRMB;
};

/// The shop's panel that sells diamonds for money. A "tab" is a pack's row id.
class RubyShopController : public ShopPanel {
public:
    RubyShopController() : ShopPanel("RubyShopItem") {}

    /// Asks the store for a pack, or tells the player that the store does not have it.
    static void BuyPack(Component& buyer, int tabId);
    /// Grants a pack that has been paid for, and with the first one the first purchase's gift.
    static void OnBuyRubyLocal(int tabId);

    /// Empty when the store has no product for the tab.
    static std::string GetProductIDByTabID(int tabId);
    /// Whether the store has a product for the tab. When it has none, a box tells the player so.
    static bool CanBuy(int tabId);
    /// -1 for an unknown product.
    static int GetTabIDByProductID(std::string_view productId);

    void OnBuyItem(SceneObject& button) { BuyPack(*this, ItemList::RowIdOf(button)); }

private:
    void ListOffers() override;
};

}  // namespace lumaloo
