#pragma once

#include <cstdint>

#include "foundation/pages/page.hpp"
#include "foundation/tables/economy_rows.hpp"

namespace lumaloo {

class Label;
class Sprite;

/// The page that sells an offer of the booster shop for diamonds ("ruby", "zhuanshi"), any number at once.
class BuyEquipEnsure : public Page {
public:
    /// Noted in the page's options; nothing depends on it.
    enum class Origin { ShopList = 0, BoosterBar = 1 };

    static void OpenFor(int offerId, Origin origin);

    /// Starts again at a count of 1.
    void ShowBuyBox();
    void AddItem();
    void DesItem();
    void OnBuyBoxItems();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void SetCount(int count);
    /// In 64 bits, where no count and price can overflow.
    int64_t TotalPrice() const;
    void BuyEquipLocal();

    /// The total price and the count.
    Ref<Label> castRuby, buysNum;
    Ref<Label> itemDetail, itemName;
    Ref<Sprite> itemIcon;
    Ref<SceneObject> buyBtn;
    Ref<Label> diamondsHeld_;

    const MelkGame::Table::Tab_Equipshop* currentBuy = nullptr;
    int buyNum = 1;
};

}  // namespace lumaloo
