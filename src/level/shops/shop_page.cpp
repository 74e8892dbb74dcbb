/*
 * Switches the shop between its panels. Opening turns the saved option into a tab index and then
 * goes through the same OnTabClick as a real click. The panel is chosen by the tab object's name,
 * so the names and the order of the tabs both matter.
 */
#include "level/shops/shop_page.hpp"

#include "ui/widgets/toggle.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kTabOption = "shopType";

}  // namespace

void ShopController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("tabs", tabs);
    bind.Field("rubuShop", rubuShop);
    bind.Field("equipShop", equipShop);
    bind.Field("tiliShop", tiliShop);
    bind.Field("libaoShop", libaoShop);
    bind.Field("closedNote", closedNote_);
    bind.Handler("OnTabClick", this, &ShopController::OnTabClick);
}

void ShopController::DoOpen() {
    int index = options.Int(kTabOption).value_or(-1);
    // A missing, negative or too large option falls back to the stamina tab; with four tabs, 4 is
    // already out of range.
    if (index < 0 || index >= std::ssize(tabs)) index = static_cast<int>(ShopType::Tili);
    OnTabClick(tabs.at(index)->Object());
}

// The shop comes back from under another page on the tab that the player had turned to.
void ShopController::SaveOptString() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->Value()) options.Set(kTabOption, std::to_string(i));
    }
}

void ShopController::OnTabClick(SceneObject& tab) {
    tab.Get<Toggle>().SetValue(true);
    rubuShop->SetActive(false);
    equipShop->SetActive(tab.name == "equip");
    tiliShop->SetActive(tab.name == "tili");
    libaoShop->SetActive(tab.name == "libao");
    // Must follow the three calls above, because it reads the states they have just set. A tab
    // with any other name leaves all three off and so shows the note.
    closedNote_->SetActive(!equipShop->Active() && !tiliShop->Active() && !libaoShop->Active());
}

}  // namespace lumaloo
