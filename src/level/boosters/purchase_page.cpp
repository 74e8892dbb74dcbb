/*
 * Sells one offer, several at a time if wanted. OpenFor writes the offer's id into the page
 * options, DoOpen reads it back to set currentBuy, and SetCount keeps buyNum and the two labels
 * that depend on it in step. OnBuyBoxItems checks the balance and only then lets BuyEquipLocal
 * pay, grant and report. Two tutorial steps hang on this page: its opening and the purchase.
 */
#include "level/boosters/purchase_page.hpp"

#include <climits>

#include "engine/core/log.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/boosters/booster_tutorial.hpp"
#include "level/gifts/prizes.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/hud/bump.hpp"
#include "level/shops/payment.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void BuyEquipEnsure::OpenFor(int offerId, Origin origin) {
    // For offer 7 from the shop list the options read "buyEquipId=7&type=0".
    PageManager::Instance().OpenPage("BuyEquipEnsure",
                                     fmt::format("buyEquipId={}&type={}", offerId, static_cast<int>(origin)));
}

void BuyEquipEnsure::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("castRuby", castRuby);
    bind.Field("buysNum", buysNum);
    bind.Field("itemDetail", itemDetail);
    bind.Field("itemName", itemName);
    bind.Field("itemIcon", itemIcon);
    bind.Field("buyBtn", buyBtn);
    bind.Field("diamondsHeld", diamondsHeld_);
    bind.Handler("AddItem", this, &BuyEquipEnsure::AddItem);
    bind.Handler("DesItem", this, &BuyEquipEnsure::DesItem);
    bind.Handler("OnBuyBoxItems", this, &BuyEquipEnsure::OnBuyBoxItems);
}

void BuyEquipEnsure::DoOpen() {
    // Without a known offer, the page shows the first of the shop's list.
    currentBuy = TableManager::GetEquipshopByID(options.Int("buyEquipId").value_or(-1));
    if (!currentBuy && !TableManager::GetEquipshop().empty())
        currentBuy = &TableManager::GetEquipshop().begin()->second;
    Log::Warning("buy:{}", Required(currentBuy).Detial());
    ShowBuyBox();
    // Moves the tutorial from 3 to 4, so this guide appears once and the purchase then finds the
    // step at kBought.
    if (BoosterTutorial::Pass(BoosterTutorial::kOfferOpened)) {
        GuideManager::Instance().ShowForceGuide(*buyBtn, true, TextOf("L_daoju_tishi4"),
                                                BoosterTutorial::kWordPosition);
    }
}

void BuyEquipEnsure::ShowBuyBox() {
    const Tab_Equipshop& offer = Required(currentBuy);
    itemDetail->SetText(TextOf(offer.Detial()));
    itemIcon->SetSprite(offer.SpriteName());
    itemName->SetText(TextOf(offer.GiftName()));
    diamondsHeld_->SetText(std::to_string(DiamondsHeld()));
    SetCount(1);
}

void BuyEquipEnsure::AddItem() {
    // Stops at INT_MAX, where adding 1 would overflow the int.
    if (buyNum < INT_MAX) SetCount(buyNum + 1);
}

void BuyEquipEnsure::DesItem() {
    if (buyNum > 1) SetCount(buyNum - 1);
}

void BuyEquipEnsure::SetCount(int count) {
    buyNum = count;
    buysNum->SetText(std::to_string(buyNum));
    castRuby->SetText(std::to_string(TotalPrice()));
}

int64_t BuyEquipEnsure::TotalPrice() const {
    // The count is widened before the multiplication: 100000 at a price of 50000 make 5000000000,
    // which 32 bits cannot hold.
    return int64_t{buyNum} * Required(currentBuy).CostRuby();
}

void BuyEquipEnsure::OnBuyBoxItems() {
    if (DiamondsHeld() < TotalPrice())
        return BoxManager::Instance().ShowPopupMessage(TextOf("booster.short"));
    BuyEquipLocal();
}

void BuyEquipEnsure::BuyEquipLocal() {
    // OnBuyBoxItems has already found the total covered by the balance; the cast to int and the
    // payment rely on that check.
    PayDiamonds(static_cast<int>(TotalPrice()));
    const std::vector<Prize> prizes = PrizesOf(*currentBuy);
    for (const Prize& prize : prizes) Log::Warning("buy:{} num:{}", prize.name, prize.count);
    Grant(prizes, buyNum);
    // Read again after Grant, so the label takes in both the payment and the prizes.
    diamondsHeld_->SetText(std::to_string(DiamondsHeld()));
    Bump(itemIcon->Object());
    BoxManager::Instance().ShowPopupMessage(
        TextOf("SHOP_002", {std::to_string(buyNum), TextOf(currentBuy->Detial())}));
    SoundEffect::Instance().PlaySound(SoundEffect::buySuccess);

    // Outside the tutorial the page stays open with the same count, and another tap buys that many
    // again.
    if (!BoosterTutorial::Pass(BoosterTutorial::kBought)) return;
    GuideManager::Instance().HideGuide();
    PageManager::Instance().CloseAllPage();
}

}  // namespace lumaloo
