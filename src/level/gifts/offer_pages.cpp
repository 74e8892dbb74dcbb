#include "level/gifts/offer_pages.hpp"

#include "engine/core/log.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/gifts/prizes.hpp"
#include "level/shops/diamond_shop.hpp"
#include "level/shops/payment.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

/// The smallest pack of diamonds.
constexpr int kStarterPack = 0;

}  // namespace

void PrizeOfferPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("prizes", prizes);
    bind.Handler("GetBtn", this, &PrizeOfferPage::GetBtn);
    bind.Handler("CancleBtn", this, &PrizeOfferPage::CancleBtn);
}

void RandomGiftPage::Bind(Binder& bind) {
    PrizeOfferPage::Bind(bind);
    bind.Value("equipShopid", equipShopid);
    bind.Field("price", price_);
}

void RandomGiftPage::DoOpen() {
    const Tab_Equipshop* offer = TableManager::GetEquipshopByID(equipShopid);
    if (!offer) return;
    prizes->Show(PrizesOf(*offer));
    price_->SetText(std::to_string(offer->CostRuby()));
}

void RandomGiftPage::GetBtn() {
    const Tab_Equipshop* offer = TableManager::GetEquipshopByID(equipShopid);
    if (!offer || !PayDiamonds(offer->CostRuby())) return;
    Grant(PrizesOf(*offer));
    BoxManager::Instance().ShowPopupMessage(TextOf("L_S014"));
    Close();
}

void FirstChargePage::DoOpen() {
    prizes->Show(FirstPurchasePrizes());
}

void FirstChargePage::GetBtn() {
    const Tab_Rubyshop& pack = Required(TableManager::GetRubyshopByID(kStarterPack));
    Log::Warning("start buy:{} num:{}", pack.Detial(), pack.GetNum());
}

void SpeRubyPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("baseNum", baseNum);
    bind.Field("addNum", addNum);
    bind.Field("costRMB", costRMB);
    bind.Handler("OnBuyBoxItems", this, &SpeRubyPage::OnBuyBoxItems);
}

void SpeRubyPage::DoOpen() {
    current_tab_rubyID = options.Int("tab_rubyID").value_or(kStarterPack);
    const Tab_Rubyshop& pack = Required(TableManager::GetRubyshopByID(current_tab_rubyID));
    baseNum->SetText(std::to_string(pack.BaseNum()));
    addNum->SetText(std::to_string(pack.SongNum()));
    costRMB->SetText(std::to_string(pack.CostRMB()));
}

void SpeRubyPage::OnBuyBoxItems() {
    RubyShopController::BuyPack(*this, current_tab_rubyID);
}

}  // namespace lumaloo
