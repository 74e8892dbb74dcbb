#include "native/store/store_purchase.hpp"

#include "engine/core/date_time.hpp"
#include "foundation/save/local_save.hpp"
#include "native/store/store_callback.hpp"
#include "native/store/store_caller.hpp"

namespace lumaloo {

void SDKObjecty::Init() {
    LocalDataBase::Instance().InitIapIdentifierInfo();
}

std::string SDKObjecty::ProductIdOf(int tabid) {
    for (const auto& [tab, productId] : LocalDataBase::Instance().idens) {
        if (tab == tabid) return productId;
    }
    return "";
}

void SDKObjecty::buyProduct(int tabid, std::function<void(int tabid)> onBuySuccess) {
    NativeCallback& callback = NativeCallback::Instance();
    callback.m_BuySuccess = std::move(onBuySuccess);
    callback.tabid = tabid;
    PayInfo payInfo = {{"rechargedId", std::to_string(tabid)},
                       {"pingtai_id", ProductIdOf(tabid)},
                       {"Product_Count", "1"},
                       {"orderId", std::to_string(DateTime::Now().ticks)}};
    NativeCaller::sdkPay(payInfo, "");
}

}  // namespace lumaloo
