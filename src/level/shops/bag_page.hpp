#pragma once

#include "foundation/pages/page.hpp"
#include "level/shops/item_list.hpp"

namespace lumaloo {

/// The bag: the boosters that the player keeps.
class BagListController : public Page {
public:
    /// The booster tutorial goes on from the bag to the pre-level page.
    void OnEquipGuildCallback();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void OnDisable() override { items_.Clear(); }
    void GuideToFirstItem();

    ItemList items_{"BagItem"};
    Ref<SceneObject> emptyNote_;
};

}  // namespace lumaloo
