/*
 * Fills the booster shop's list and leads the player from it to the purchase page. ListOffers adds
 * a row for each table offer of the panel's shopType, EquipShopItemView::Show fills it, and a tap
 * goes through OnBuyItem to BuyEquipEnsure. Only the row's id travels along this path, so the page
 * looks the offer up again. While the booster tutorial is at its shop step, listing the offers
 * also starts the guide.
 */
#include "level/boosters/booster_shop.hpp"

#include "engine/scene/binder.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/boosters/booster_tutorial.hpp"
#include "level/boosters/purchase_page.hpp"
#include "level/gifts/prizes.hpp"
#include "level/guide/guide_manager.hpp"
#include "ui/input/event_listener.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void EquipShopItemView::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("title", title_);
    bind.Field("costRuby", costRuby);
    bind.Field("button", button);
    bind.OptionalField("contents", contents_);
}

void EquipShopItemView::Show(int rowId, const Tab_Equipshop& offer) {
    Object().name = button->name = std::to_string(rowId);
    icon->SetSprite(offer.SpriteName());
    title_->SetText(TextOf(offer.GiftName()));
    costRuby->SetText(std::to_string(offer.CostRuby()));
    if (contents_) contents_->Show(PrizesOf(offer));
}

void EquipShopController::Bind(Binder& bind) {
    ShopPanel::Bind(bind);
    bind.Choice("shopType", shopType, {{"Normal", EquipShopType::Normal}, {"Libao", EquipShopType::Libao}});
}

void EquipShopController::ListOffers() {
    for (const auto& [id, offer] : TableManager::GetEquipshop()) {
        if (offer.ShopType() != static_cast<int>(shopType)) continue;
        SceneObject& row = items.Add(id);
        row.Get<EquipShopItemView>().Show(id, offer);
        row.Get<EventListener>().onClick.Set(*this, [this](SceneObject& clicked) { OnBuyItem(clicked); });
    }

    if (!BoosterTutorial::IsAt(BoosterTutorial::kShopOpened)) return;
    GuideManager& guide = GuideManager::Instance();
    guide.ShowGuildTip({{TextOf("L_daoju_tishi2"), BoosterTutorial::kWordPosition}});
    // The tip can outlive the panel, so the callback holds a Ref and does nothing once the panel
    // is gone.
    guide.OnLastTipClick([list = Ref(this)] {
        if (list) list->SlowShowGuild();
    });
}

void EquipShopController::OnBuyItem(SceneObject& row) {
    // Hidden before the page opens, because BuyEquipEnsure may show a guide of its own, which a
    // later call would hide.
    GuideManager::Instance().HideGuide();
    BuyEquipEnsure::OpenFor(ItemList::RowIdOf(row), BuyEquipEnsure::Origin::ShopList);
}

void EquipShopController::SlowShowGuild() {
    // Goes from kShopOpened (2) to kOfferOpened (3), the step that BuyEquipEnsure::DoOpen looks
    // for.
    ++LocalDataBase::Instance().equipbuy;
    if (!items.First()) return;
    GuideManager::Instance().ShowForceGuide(*items.First(), true, TextOf("L_daoju_tishi3"),
                                            BoosterTutorial::kWordPosition);
}

}  // namespace lumaloo
