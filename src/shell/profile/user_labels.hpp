#pragma once

#include "engine/scene/component.hpp"

namespace lumaloo {

/// On a label: shows the contact of customer service.
class SetQGroup : public Component {
    void OnEnable() override;
};

/// On a label: shows the player's id.
class SetUID : public Component {
    void OnEnable() override;
};

/// Marks the label of the team level, which its page fills.
class SetTuanZhangLevel : public Component {};

}  // namespace lumaloo
