#pragma once

#include <vector>

#include "foundation/pages/page.hpp"

namespace lumaloo {

class Toggle;

/// The shop, with a tab for each panel. Its option "shopType" is the index of the tab to show.
class ShopController : public Page {
public:
    /// The tabs in their order: boosters, stamina, diamonds and gift packs.
    enum class ShopType { Equip = 0, Tili = 1, Zhuanshi = 2, Libao = 3 };

    void OnTabClick(SceneObject& tab);

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void DoReopen() override { DoOpen(); }
    void SaveOptString() override;

    std::vector<Ref<Toggle>> tabs;
    /// No tab shows the diamond panel ("rubu"), since the game ships without store products.
    Ref<SceneObject> rubuShop, equipShop, tiliShop, libaoShop;
    /// Stands in for the panel of a tab that has none.
    Ref<SceneObject> closedNote_;
};

}  // namespace lumaloo
