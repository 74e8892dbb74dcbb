#pragma once

#include <vector>

#include "engine/scene/scene_object.hpp"
#include "foundation/level/level_data.hpp"

namespace lumaloo {

class Label;
class Sprite;

/// A goal's icon with its count, on the HUD and on the pre-level page.
class UIMissionView : public Component {
public:
    static constexpr int kNoGoal = -1;

    void Init(int goalType, int required);
    /// Shows the count collected, and ticks the goal off when it is met.
    void SetScore(int collected);
    /// Shows the count before play. Tower defence shows none.
    void SetUIForBefore(CopyMode mode);

    void Bind(Binder& bind) override;

    int m_ntype = kNoGoal;
    Ref<Sprite> m_sprite;

private:
    void ShowCount(CopyMode mode);

    Ref<Label> m_label;
    Ref<SceneObject> m_doneSprite;
    int m_num = 0;
    int m_reqNum = 0;
};

/// A goal of the current level that has an icon.
struct ShownGoal {
    int type;
    int required;
    std::string_view sprite;
};

/// In the level's order.
std::vector<ShownGoal> ShownGoals();

}  // namespace lumaloo
