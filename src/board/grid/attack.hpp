#pragma once

#include "board/grid/square_view.hpp"

namespace lumaloo {

/// One enemy's attack on the hero. It costs the hero a hit point and uses the enemy up.
struct AttackModel {
    /// The enemy leaps, and the blow falls when it lands.
    void Cast0() const;
    void ExportAttackDmg() const;

    Ref<UISquareView> sourceAttack;
    Ref<UISquareView> targetAttack;
};

}  // namespace lumaloo
