#pragma once

#include "level/flying/fly_item.hpp"

// The three kinds of flying icon. Each refreshes its own display of the HUD as it arrives.
namespace lumaloo {

class UIMissionFlyItem : public UIFlyItem {
    using UIFlyItem::UIFlyItem;
    void PlayCompleted0() override;
};

class UIEquipFlyItem : public UIFlyItem {
    using UIFlyItem::UIFlyItem;
    void PlayCompleted0() override;
};

class UIDataFlyItem : public UIFlyItem {
    using UIFlyItem::UIFlyItem;
    void PlayCompleted0() override;
};

}  // namespace lumaloo
