/*
 * Fills a panel with widget copies and takes them away again. A row's id lives in the object's
 * name, which is how a click finds its table row. A ShopPanel refreshes the diamond count before
 * its subclass lists the offers.
 */
#include "level/shops/item_list.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/pools/resources_manager.hpp"
#include "level/shops/payment.hpp"
#include "ui/layout/grid.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {

// Throws when the name is not a number, since the parsed value is then empty.
int ItemList::RowIdOf(const SceneObject& item) {
    return ParseInt(item.name).value();
}

void ItemList::Bind(Binder& bind) {
    bind.Value("ItemName", ItemName);
    bind.Field("grid", grid);
    bind.OptionalField("rubyNum", rubyNum);
}

SceneObject& ItemList::Add(int rowId) {
    SceneObject& item = ResourcesManager::Instance().loadWidget(ItemName, grid->Object());
    item.name = std::to_string(rowId);
    itemObjList.emplace_back(item);
    grid->Reposition();
    return item;
}

void ItemList::Clear() {
    // Empties the member before the loop, so First() gives null rather than a dying item while the
    // items are destroyed.
    for (const Ref<SceneObject>& item : std::exchange(itemObjList, {})) {
        if (item) item->Destroy();
    }
}

void ItemList::ShowDiamonds() const {
    if (rubyNum) rubyNum->SetText(std::to_string(DiamondsHeld()));
}

void ShopPanel::OnEnable() {
    items.ShowDiamonds();
    ListOffers();
}

}  // namespace lumaloo
