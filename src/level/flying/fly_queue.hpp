#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "level/flying/fly_item.hpp"

namespace lumaloo {

/// Launches its icons one at a time, so that a burst of them becomes a stream.
class UIFlyManager {
public:
    void Add(std::unique_ptr<UIFlyItem> item) { FlyItems.push_back(std::move(item)); }
    /// Launches at most one icon, under the parent.
    void Update(float deltaSeconds, float intervalSeconds, SceneObject& parent);
    /// Drops the icons that wait, and takes those in the air off the screen.
    void Clear();

private:
    float CurrentTime = 0;
    std::deque<std::unique_ptr<UIFlyItem>> FlyItems;
    std::vector<std::unique_ptr<UIFlyItem>> launched_;
};

}  // namespace lumaloo
