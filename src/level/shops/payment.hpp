#pragma once

#include <functional>

namespace lumaloo {

class Component;

int DiamondsHeld();

/// Takes the price. With too few diamonds it takes none, says so in a box, and gives false.
bool PayDiamonds(int price);

/// Asks the store for the product of a shop tab. `onPaid` may come at any later time, or never.
void PayMoney(Component& buyer, int tabId, std::function<void(int tabId)> onPaid);

}  // namespace lumaloo
