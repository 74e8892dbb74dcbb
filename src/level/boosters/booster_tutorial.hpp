#pragma once

#include "engine/core/math.hpp"
#include "foundation/save/local_save.hpp"

/// The steps of the booster tutorial that are taken off the board, in their order.
namespace lumaloo::BoosterTutorial {

inline constexpr int kPointAtShop = 1;
inline constexpr int kShopOpened = 2;
inline constexpr int kOfferOpened = 3;
inline constexpr int kBought = 4;
inline constexpr int kPointAtBag = 5;
inline constexpr int kBagOpened = 6;
inline constexpr int kLevelPageOpened = 7;
inline constexpr Vec2 kWordPosition{0, -400};

inline bool IsAt(int step) {
    const LocalDataBase& save = LocalDataBase::Instance();
    return save.equipGuild && save.equipbuy == step;
}

/// Moves on when the tutorial is at the step, and tells whether it was.
inline bool Pass(int step) {
    if (!IsAt(step)) return false;
    ++LocalDataBase::Instance().equipbuy;
    return true;
}

}  // namespace lumaloo::BoosterTutorial
