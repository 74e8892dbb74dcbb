#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Grid;
class Label;

/// The items of a shop or of the bag, each a copy of one widget that is named with its table row's id,
/// and beside them the diamonds ("ruby") that the player holds.
class ItemList {
public:
    explicit ItemList(std::string widgetName) : ItemName(std::move(widgetName)) {}

    /// The row of an item, or of a button that is named like it.
    static int RowIdOf(const SceneObject& item);

    SceneObject& Add(int rowId);
    void Clear();
    /// Null when the list is empty.
    SceneObject* First() const { return itemObjList.empty() ? nullptr : itemObjList.front().Get(); }
    void ShowDiamonds() const;

    void Bind(Binder& bind);

private:
    std::string ItemName;
    Ref<Grid> grid;
    Ref<Label> rubyNum;
    std::vector<Ref<SceneObject>> itemObjList;
};

/// A panel of the shop, which lists its offers while it shows.
class ShopPanel : public Component {
public:
    void Bind(Binder& bind) override { items.Bind(bind); }

protected:
    explicit ShopPanel(std::string widgetName) : items(std::move(widgetName)) {}

    virtual void ListOffers() = 0;

    ItemList items;

private:
    void OnEnable() override;
    void OnDisable() override { items.Clear(); }
    /// Diamonds also come and go through the pages and boxes that open over the shop.
    void OnFrame(float /*deltaSeconds*/) override { items.ShowDiamonds(); }
};

}  // namespace lumaloo
