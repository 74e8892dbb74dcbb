#pragma once

#include "level/shops/item_list.hpp"

namespace lumaloo {

/// The shop's panel that sells stamina ("tili", "power") for diamonds.
class TiliShopController : public ShopPanel {
public:
    TiliShopController() : ShopPanel("TiliShopItem") {}

    void OnBuyItem(SceneObject& item);
    /// False when the player has too few diamonds.
    static bool OnBuyItemLocal(int rowId);

private:
    void ListOffers() override;
};

/// Shows, while stamina is growing back, about how long a level's worth of it takes.
class StaminaCountdown : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnFrame(float deltaSeconds) override;

    Ref<Label> remainedTime;
};

// The countdown on the offer to buy stamina, and on the offer to share the game.
class PowerBuy : public StaminaCountdown {};
class PowerShare : public StaminaCountdown {};

}  // namespace lumaloo
