#include "level/gifts/stamina_gifts.hpp"

#include "foundation/boxes/box_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/map/level_map.hpp"
#include "native/ads/welfare.hpp"

namespace lumaloo {

void StaminaGiftPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Handler("GetBtn", this, &StaminaGiftPage::GetBtn);
    bind.Handler("CancleBtn", this, &StaminaGiftPage::CancleBtn);
}

void StaminaGiftPage::GetBtn() {
    LocalDataBase::Instance().SetDataNum(DataType::power, LocalDataBase::maxPower + LocalDataBase::costPower);
    Close();
}

void StaminaGiftPage::CancleBtn() {
    LocalDataBase::Instance().SetDataNum(DataType::power, LocalDataBase::maxPower);
    Close();
}

void StaminaGiftPage::DoClose() {
    MapController::Instance().FirstGuide();
}

void StaminaGiftPage::OnPlayDone() {
    using enum EquipEnumID;
    constexpr int kKitDiamonds = 200;
    constexpr std::pair<EquipEnumID, int> kKitBoosters[] = {
        {Hammer, 2}, {ResetItem, 1}, {Exchange, 2}, {BomEffect, 1}, {RowColEliminate, 1}};

    BoxManager::Instance().ShowPopupMessage(TextOf("L_S008"));
    LocalDataBase::Instance().AddDataNum(DataType::power, LocalDataBase::costPower);
    LocalDataBase::Instance().SetDataNum(DataType::zhuanshi, kKitDiamonds);
    for (const auto& [id, row] : TableManager::GetEquip()) {
        for (const auto& [booster, count] : kKitBoosters) {
            if (row.EnumID() == static_cast<int>(booster)) LocalDataBase::SetEquipNum(booster, count);
        }
    }
}

void StartGiftPage::GetBtn() {
    Welfare::PlayStartGiftVideo(*this);
}

void SuperGiftPage::Bind(Binder& bind) {
    StaminaGiftPage::Bind(bind);
    bind.Handler("LingQuBtn", this, &SuperGiftPage::LingQuBtn);
}

// Only pairs survive under another page, so the bare number is noted as one.
void SuperGiftPage::DoOpen() {
    constexpr std::string_view kLevelOption = "level";
    level_ = ParseInt(OptionString()).value_or(options.Int(kLevelOption).value_or(0));
    options.Set(kLevelOption, std::to_string(level_));
}

void SuperGiftPage::LingQuBtn() {
    if (level_ > 0) LocalDataBase::Instance().SetHadGetChargeGift(level_);
    CancleBtn();
}

}  // namespace lumaloo
