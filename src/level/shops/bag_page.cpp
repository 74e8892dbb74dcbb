/*
 * Shows one item for each booster in stock, and carries the booster tutorial one step further. The
 * items are built on opening and cleared in OnDisable. When the tutorial is at this step, the
 * first item becomes the guide's target, and a click on it leads to the pre-level page.
 */
#include "level/shops/bag_page.hpp"

#include "foundation/pages/page_manager.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/boosters/booster_tutorial.hpp"
#include "level/guide/guide_manager.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void BagListController::Bind(Binder& bind) {
    Page::Bind(bind);
    items_.Bind(bind);
    bind.Field("emptyNote", emptyNote_);
}

void BagListController::DoOpen() {
    for (const auto& [id, booster] : TableManager::GetEquip()) {
        // The save counts boosters by the row's EnumID, whereas the list item is added under the
        // row's own id.
        const int count = LocalDataBase::Instance().GetEquipNum(static_cast<EquipEnumID>(booster.EnumID()));
        if (count <= 0) continue;
        SceneObject& item = items_.Add(id);
        item.Child("icon").Get<Sprite>().SetSprite(booster.SpriteName());
        item.Child("title").Get<Label>().SetText(TextOf(booster.Detial()));
        item.Child("num").Get<Label>().SetText("X" + std::to_string(count));
    }
    items_.ShowDiamonds();
    emptyNote_->SetActive(!items_.First());
    // The order matters: with an empty bag Pass is not called, as there would be no item to point
    // at.
    if (items_.First() && BoosterTutorial::Pass(BoosterTutorial::kBagOpened)) GuideToFirstItem();
}

void BagListController::GuideToFirstItem() {
    GuideManager& guide = GuideManager::Instance();
    guide.ShowGuideTarget(*items_.First(), true, TextOf("L_daoju_tishi6"), BoosterTutorial::kWordPosition);
    // The guide may outlive the bag, so the callback keeps a Ref and does nothing once the page is
    // gone.
    guide.OnTargetClick([bag = Ref(this)] {
        if (bag) bag->OnEquipGuildCallback();
    });
}

void BagListController::OnEquipGuildCallback() {
    Close();
    PageManager::Instance().OpenPage("CopyBeforeController");
}

}  // namespace lumaloo
