/*
 * Reads and spends the saved diamonds, and passes purchases for money to the store. PayDiamonds
 * settles at once and returns the outcome. PayMoney returns before the payment is decided and
 * leaves the result to its callback.
 */
#include "level/shops/payment.hpp"

#include "foundation/boxes/box_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/text/language_manager.hpp"
#include "native/store/store_purchase.hpp"

namespace lumaloo {
namespace {

void HideNetWork() {
    SceneManager::Instance().NetWorkBox->SetActive(false);
}

}  // namespace

int DiamondsHeld() {
    return LocalDataBase::Instance().GetDataNum(DataType::zhuanshi);
}

bool PayDiamonds(int price) {
    // Holding exactly the price is enough: 60 diamonds pay for an offer of 60 and leave 0.
    if (DiamondsHeld() >= price) return LocalDataBase::Instance().DecreaseDataNum(DataType::zhuanshi, price);
    BoxManager::Instance().ShowMessage(TextOf("L_1004"));
    return false;
}

void PayMoney(Component& buyer, int tabId, std::function<void(int tabId)> onPaid) {
    // A store that does not answer must not keep the screen blocked.
    constexpr double kLongestWaitSeconds = 2;
    SDKObjecty::buyProduct(tabId, std::move(onPaid));
    // Runs whether or not the store has answered; it only hides the box and does not cancel the
    // purchase.
    buyer.Invoke(kLongestWaitSeconds, HideNetWork);
}

}  // namespace lumaloo
