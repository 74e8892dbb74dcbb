/*
 * Lists the diamond packs and credits a pack once it has been paid for. A purchase runs from
 * BuyPack through the check for a store product and PayMoney to OnBuyRubyLocal, which changes the
 * save. The table's row id, here tabId, identifies a pack all the way; the store's product ids are
 * translated to and from it.
 */
#include "level/shops/diamond_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/gifts/prizes.hpp"
#include "level/shops/payment.hpp"
#include "native/store/store_purchase.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void RubyShopItemView::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("getZhuanshinum", getZhuanshinum);
    bind.Field("songZhuanshinum", songZhuanshinum);
    bind.Field("button", button);
    bind.Field("costRMB", costRMB);
}

void RubyShopItemView::Show(const Tab_Rubyshop& pack) {
    // The button takes its item's name, so the pack can be told from the button alone.
    button->Object().name = Object().name;
    icon->SetSprite(pack.SpriteName());
    getZhuanshinum->SetText(std::to_string(pack.BaseNum()));
    songZhuanshinum->SetText(std::to_string(pack.SongNum()));
    costRMB->SetText(fmt::format("￥{}", pack.CostRMB()));
}

void RubyShopController::ListOffers() {
    for (const auto& [id, pack] : TableManager::GetRubyshop()) {
        auto& view = items.Add(id).Get<RubyShopItemView>();
        view.Show(pack);
        view.button->onClick.Set(*this, [this](SceneObject& clicked) { OnBuyItem(clicked); });
    }
}

void RubyShopController::BuyPack(Component& buyer, int tabId) {
    // CanBuy has already told the player why, so a refusal needs no further message.
    if (!CanBuy(tabId)) return;
    const Tab_Rubyshop& pack = Required(TableManager::GetRubyshopByID(tabId));
    Log::Warning("start buy:{} num:{}", pack.Detial(), pack.GetNum());
    PayMoney(buyer, tabId, OnBuyRubyLocal);
}

// Works from the id alone and uses no page, so the diamonds are credited even if the shop has
// closed in the meantime.
void RubyShopController::OnBuyRubyLocal(int tabId) {
    const Tab_Rubyshop* pack = TableManager::GetRubyshopByID(tabId);
    // An id without a row ends here, before the save is touched.
    if (!pack) return;
    Log::Warning("buy:{} num:{}", pack->Detial(), pack->GetNum());
    LocalDataBase& save = LocalDataBase::Instance();
    save.AddDataNum(DataType::zhuanshi, pack->GetNum());
    BoxManager::Instance().ShowPopupMessage(TextOf("SHOP_003", {std::to_string(pack->GetNum())}));
    // Must be read before SetHadGetChargeGift below; the other way round, the first purchase would
    // never bring its prizes.
    if (!save.HadGetChargeGift()) Grant(FirstPurchasePrizes());
    save.SetChargeNum(pack->GetNum());
    save.SetHadGetChargeGift();
    SoundEffect::Instance().PlaySound(SoundEffect::buySuccess);
}

std::string RubyShopController::GetProductIDByTabID(int tabId) {
    return SDKObjecty::ProductIdOf(tabId);
}

// Also shows the player a message on refusal, so it suits an attempt to buy. To ask silently, test
// the product id for being empty.
bool RubyShopController::CanBuy(int tabId) {
    if (!GetProductIDByTabID(tabId).empty()) return true;
    BoxManager::Instance().ShowMessageTip("本渠道不支持购买砖石");
    return false;
}

// Searches the stored pairs backwards, from product to id. The first match wins, and -1 means that
// no pair has this product.
int RubyShopController::GetTabIDByProductID(std::string_view productId) {
    for (const auto& [tabId, product] : LocalDataBase::Instance().idens) {
        if (product == productId) return tabId;
    }
    return -1;
}

}  // namespace lumaloo
