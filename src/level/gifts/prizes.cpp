#include "level/gifts/prizes.hpp"

#include <algorithm>
#include <climits>

#include "foundation/pools/resources_manager.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "ui/layout/grid.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

Prize BoosterPrize(int boosterRowId, int count) {
    const Tab_Equip& booster = Required(TableManager::GetEquipByID(boosterRowId));
    return {static_cast<EquipEnumID>(booster.EnumID()), count, booster.SpriteName(), booster.Detial()};
}

}  // namespace

std::vector<Prize> PrizesOf(const Tab_Equipshop& offer) {
    std::vector<Prize> prizes;
    for (int slot = 0; slot < Tab_Equipshop::kEquipidCount; ++slot) {
        const int booster = offer.GetEquipidbyIndex(slot);
        if (booster != -1) prizes.push_back(BoosterPrize(booster, offer.GetGetNumbyIndex(slot)));
    }
    return prizes;
}

std::vector<Prize> FirstPurchasePrizes() {
    const Tab_ChargeGift* gift = TableManager::GetChargeGiftByID(0);
    if (!gift) return {};
    std::vector<Prize> prizes;
    for (int slot = 0; gift->GetEquipidbyIndex(slot) >= 0; ++slot)
        prizes.push_back(BoosterPrize(gift->GetEquipidbyIndex(slot), gift->GetGetNumbyIndex(slot)));
    prizes.push_back(
        {DataType::zhuanshi, gift->GetzuanshiNUM(), std::string(SystemConfig::zhuanshiSpriteName)});
    prizes.push_back({DataType::power, gift->GetPowerNUM(), std::string(SystemConfig::powerSpriteName)});
    return prizes;
}

void Grant(const std::vector<Prize>& prizes, int times) {
    LocalDataBase& save = LocalDataBase::Instance();
    for (const Prize& prize : prizes) {
        const auto count = static_cast<int>(std::min<int64_t>(int64_t{prize.count} * times, INT_MAX));
        if (const auto* booster = std::get_if<EquipEnumID>(&prize.kind)) {
            save.AddEquipNum(*booster, count);
        } else {
            save.AddDataNum(std::get<DataType>(prize.kind), count);
        }
    }
}

void PrizeRow::Show(const std::vector<Prize>& prizes) const {
    Object().DestroyChildren();
    for (const Prize& prize : prizes) {
        SceneObject& item = ResourcesManager::Instance().loadWidget("PrizeItem", Object());
        item.Child("icon").Get<Sprite>().SetSprite(prize.sprite);
        item.Child("num").Get<Label>().SetText("×" + std::to_string(prize.count));
    }
    Object().Get<Grid>().Reposition();
}

}  // namespace lumaloo
