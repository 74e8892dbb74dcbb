#include "level/entry/star_gate_page.hpp"

#include <fmt/core.h>

#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/entry/level_gates.hpp"
#include "level/map/level_map.hpp"
#include "level/shops/payment.hpp"
#include "native/ads/welfare.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace lumaloo {

void EnoughPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("num", num_);
    bind.Field("desc", desc_);
    bind.Field("price", price_);
    bind.Field("starBar", starBar_);
    bind.Handler("LimitedOpenPage", this, &EnoughPage::LimitedOpenPage);
    bind.Handler("OnGetOtherCopys", this, &EnoughPage::OnGetOtherCopys);
}

void EnoughPage::DoOpen() {
    currentLevel_ = LocalDataBase::Instance().GetSelectCopyLevel();
    const int held = LocalDataBase::GetAllStars();
    const int needed = Required(TableManager::GetCopydetailByID(currentLevel_)).OpenedLimited();
    num_->SetText(fmt::format("{}/{}", held, needed));
    desc_->SetText(TextOf("L_1066", {std::to_string(needed - held)}));
    price_->SetText(TextOf("entry.unlock", {std::to_string(kUnlockDiamonds)}));
    starBar_->SetValue(held < needed ? static_cast<float>(held) / needed : 1);
}

void EnoughPage::LimitedOpenPage() {
    CopyDataModel& record = LevelRecord(currentLevel_);
    if (record.buyUnLock) return;
    if (DiamondsHeld() < kUnlockDiamonds) return OfferVideo();

    PayDiamonds(kUnlockDiamonds);
    record.buyUnLock = true;
    record.SaveData();
    BoxManager::Instance().ShowPopupMessage(TextOf("L_1100"));
    MapController::Instance().RefreshStatus();
    Close();
}

void EnoughPage::OfferVideo() {
    BoxManager& boxes = BoxManager::Instance();
    boxes.ShowPopupMessage(TextOf("L_1020"));
    boxes.CreatOneButtonBox("广告福利", "观看完整广告可获取50钻石", Welfare::PlayVideoIgnoringRing);
}

void EnoughPage::OnGetOtherCopys() {
    PageManager::Instance().CloseAllPage();
    PageManager::Instance().OpenPage("CopyAllStarPage");
}

}  // namespace lumaloo
