/*
 * Sells stamina for diamonds and shows how long stamina takes to grow back. Each table row becomes
 * an item whose click carries the row id back through the object's name to OnBuyItemLocal. That
 * method takes the diamonds first and grants the stamina only if they were paid. The countdown
 * works apart from the sale and reads the stamina display on each frame.
 */
#include "level/shops/stamina_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/hud/bump.hpp"
#include "level/map/stamina_display.hpp"
#include "level/shops/payment.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void TiliShopController::ListOffers() {
    for (const auto& [id, offer] : TableManager::GetPowershop()) {
        SceneObject& item = items.Add(id);
        item.Child("icon").Get<Sprite>().SetSprite(offer.SpriteName());
        item.Child("amount").Get<Label>().SetText(fmt::format("+{}", offer.GetNum()));
        item.Child("button/num").Get<Label>().SetText(std::to_string(offer.CostRuby()));
        // Has to come after the lookup of "button/num", since the child can no longer be found as
        // "button" once it bears the row id.
        item.Child("button").name = item.name;
        item.Get<EventListener>().onClick.Set(*this, [this](SceneObject& clicked) { OnBuyItem(clicked); });
    }
}

void TiliShopController::OnBuyItem(SceneObject& item) {
    // The icon bumps only after a completed sale, while the diamond count is refreshed either way.
    if (OnBuyItemLocal(ItemList::RowIdOf(item))) Bump(item.Child("icon"));
    items.ShowDiamonds();
}

bool TiliShopController::OnBuyItemLocal(int rowId) {
    const Tab_Powershop& offer = Required(TableManager::GetPowershopByID(rowId));
    // Leaves before anything is granted; PayDiamonds has already told the player why.
    if (!PayDiamonds(offer.CostRuby())) return false;
    Log::Warning("buy:{} num:{}", offer.Detial(), offer.GetNum());
    LocalDataBase::Instance().AddDataNum(DataType::power, offer.GetNum());
    BoxManager::Instance().ShowPopupMessage(TextOf("SHOP_001", {std::to_string(offer.GetNum())}));
    SoundEffect::Instance().PlaySound(SoundEffect::buySuccess);
    return true;
}

void StaminaCountdown::Bind(Binder& bind) {
    bind.Field("remainedTime", remainedTime);
}

void StaminaCountdown::OnFrame(float /*deltaSeconds*/) {
    const StaminaDisplay* display = Provided<StaminaDisplay>::Find();
    const int64_t seconds = display ? display->SecondsToNextPoint() : 0;
    // Scales the wait for one point by costPower: with 60 seconds to go and a cost of 5, it shows
    // 300 seconds. At 0, or without a display, the label keeps its last text.
    if (seconds > 0) remainedTime->SetText(CountdownText("L_S003", seconds * LocalDataBase::costPower));
}

}  // namespace lumaloo
